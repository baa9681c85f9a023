#pragma once

#include "engine/ui/button.h"

namespace frellow {

// What several screens have in common.

/// The game's emblem and name on their background, with the lower third of the screen left free.
void AddTitleScreen(Node& parent);
/// The button "Settings", at the top right of a screen column.
Button& AddSettingsButton(Node& column);

}  // namespace frellow
