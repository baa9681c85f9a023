#pragma once

#include <string_view>

namespace frellow {

/// Counts one display of a popup, and gives its number within the analytics session. A session outlasts the run, and
/// ends after half an hour without a display.
int CountPopupDisplay(std::string_view popupName);

}  // namespace frellow
