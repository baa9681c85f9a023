#pragma once

#include <string_view>

namespace frellow {

inline constexpr std::string_view kHarnessScene = "Harness";

/// An empty table with a few loose cards and the controls to try them. It deals nothing and stores no board.
void BuildHarnessScene();

}  // namespace frellow
