#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/image.h"
#include "engine/graphics/particles.h"
#include "ui/locale/phrase.h"
#include "ui/theme.h"

/// Pictures and what sets them off.
namespace frellow::Kit {

/// A sprite that keeps its shape in a square, named "Icon". With an empty name it has no picture yet, and shows as a
/// white square until it is given one.
Image& AddIcon(Node& parent, std::string_view sprite, float size);

/// The picture at the head of a popup: an icon before slowly turning golden rays.
Image& AddHeroIcon(Node& parent, std::string_view sprite, float size = 260);

/// The parts of a reward, for the builder that made it.
struct Reward {
    Node& node;
    Image& icon;
    Label& amount;
};

/// An icon with its amount across its foot.
Reward AddReward(Node& parent, std::string_view sprite, Phrase amount, float size = 180);

/// An icon with a large golden amount to its right.
Reward AddPrize(Node& parent, std::string_view sprite, Phrase amount, float size = 130);

/// Slowly turning rays, which no layout moves. Add them before what they shine behind.
Image& AddSunRays(Node& parent, float size = 2600, Color color = Palette::kPaleGold.WithAlpha(0.12f));

/// Turns while something is awaited.
Image& AddSpinner(Node& parent, float size = 128, Color color = kWhite);

/// Rains from the top of the parent each time it is played.
Particles& AddConfetti(Node& parent);

/// Each time it is played, throws coins that gather at its attractor.
Particles& AddCoinBurst(Node& parent, std::string_view sprite = "icons/gold");

}  // namespace frellow::Kit
