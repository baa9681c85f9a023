#pragma once

#include "engine/scene/node.h"
#include "solitaire/table_scene.h"

namespace frellow {

inline constexpr float kBoosterBarHeight = 230;

/// Builds the bar of the five boosters along the bottom of a new table, and gives it to the game manager as its
/// `bottomBar`. It also adds the shuffle button of the no-hint notice, the gold burst and the stuck player's tutorial.
/// The bar is as wide as the screen and stands on its pivot, so SetOffset({0, height}) lifts it above a banner.
Node& AddBoosterBar(const Solitaire::TableScene& table);

}  // namespace frellow
