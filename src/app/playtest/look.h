#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/math.h"

namespace frellow {

/// The answer to "look": what is on the screen, and the state of the game behind it.
nlohmann::json Look();

/// Adds the members that need the game's own classes: "popups", "save" and, at the table, "piles".
void LookAtGame(nlohmann::json& look);

/// [x, y, width, height], to a hundredth of a pixel.
nlohmann::json DescribeRect(const Rect& rect);

}  // namespace frellow
