#pragma once

#include <string_view>

namespace frellow {

inline constexpr std::string_view kLoadingScene = "LoadingScene";

/// Makes all that lives for the whole run, floor by floor. Call it before the first scene loads, so that each floor
/// finds the ones beneath it awake. Throws when the game cannot start.
void BuildPersistentObjects();

/// The splash and the loading screen, which start the game and lead to the home screen.
void BuildLoadingScene();

}  // namespace frellow
