#pragma once

#include <string>

#include "engine/async/task.h"
#include "platform/ads/ad_mediation.h"
#include "platform/sandbox/placeholder.h"

/// How the sandbox's ads look. Each says what it stands for, and tapping it is the button "Ad".
namespace frellow::PlaceholderAds {

/// In canvas units.
inline constexpr Vec2 kBannerSize{960, 150};

/// Covers the game and counts down. It stays until its button "Close" is pressed, and then gives whether the count
/// had run out.
Task<bool> ShowFullScreen(const AdInfo& ad, float seconds, Action onClick);
Placeholder& ShowBanner(const AdInfo& ad, Action onClick);
/// Fills a square node of the native ads' own width.
void DrawNative(Node& node, const std::string& unitId, Action onClick);

}  // namespace frellow::PlaceholderAds
