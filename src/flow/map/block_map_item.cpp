/*
 * Builds one block of the map once, then refills it for whichever index it is given. Build creates
 * the road, scenery, cards, lines and dots at fixed places counted from the block's foot, and Load
 * only swaps levels, colours and pictures on those same parts. Both Load and KeepClearOf walk the
 * lists that Build fills, so Build must have run. KeepClearOf moves the opacity by one step a
 * call, so a fade needs it called frame after frame.
 */
#include "flow/map/block_map_item.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "economy/catalogue/resource_controller.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/graphics/screen.h"
#include "foundation/core/fb_utils.h"
#include "ui/kit/kit.h"

namespace frellow {
namespace {

constexpr Color completeLineColor = Color::Hex(0xffb020);
constexpr Color lockLineColor = Color::Hex(0xe9cf97);

constexpr std::array kTrees{"map/tree_round", "map/tree_pine", "map/tree_blossom", "map/tree_apple"};
constexpr std::array kLandmarks{"map/tree_round", "map/tree_pine", "map/cottage", "map/windmill", "map/pond"};
constexpr std::array kShrubs{"map/bush", "map/flowers", "map/rocks", "map/mushrooms", "map/fence"};

// The span only points at one of the arrays above, which live as long as the program.
struct Spot {
    Vec2 position;
    std::span<const char* const> choices;
};

/// Clear of the road and the cards. Those beyond the column show only on wide screens.
constexpr std::array<Spot, 15> kSpots{{{{410, 880}, kTrees},
                                       {{-450, 920}, kShrubs},
                                       {{400, 560}, kShrubs},
                                       {{-410, 420}, kTrees},
                                       {{-420, 130}, kShrubs},
                                       {{450, 90}, kShrubs},
                                       {{-720, 720}, kLandmarks},
                                       {{720, 300}, kLandmarks},
                                       {{-800, 200}, kShrubs},
                                       {{-1120, 440}, kTrees},
                                       {{840, 800}, kShrubs},
                                       {{1140, 560}, kTrees},
                                       {{-1480, 820}, kLandmarks},
                                       {{1480, 180}, kLandmarks},
                                       {{1420, 880}, kShrubs}}};

constexpr std::array<Vec2, 2> kCardPositions{{{-150, 230}, {150, 750}}};
constexpr float kCardTilt = 9;
constexpr float kClearingSeconds = 0.2f;

// Dot 0 stands at 1/8 of the road and dot 7 at 8/8, the very top. Build also passes -1, which
// gives 0, so that the first line starts at the foot.
float ShareOfDot(int dot) {
    return static_cast<float>(dot + 1) / BlockMapItem::dotInBlock;
}

}  // namespace

// A block is drawn over the one above it, so its dots may reach over its top but never below its foot.
void BlockMapItem::Build() {
    GetNode().Spawn<Image>("Road", "map/road");
    Node& foot = GetNode().AddChild("Foot").Place({}, {}, Anchor::kBottom);
    for (const Spot& spot : kSpots) {
        scenery_.emplace_back(foot.AddChild("Scenery").SetOffset(spot.position).Add<Image>());
    }
    for (const Vec2 position : kCardPositions) {
        Node& card = foot.AddChild("Card").Place(position, {133, 190});
        cards.emplace_back(card.SetAngle(position.x < 0 ? kCardTilt : -kCardTilt).Add<Image>())->mode =
            Image::Mode::Fit;
    }
    for (int dot = 0; dot < dotInBlock; ++dot) {
        lines.emplace_back(foot.Spawn<RoadLine>("Line", ShareOfDot(dot - 1), ShareOfDot(dot)));
    }
    for (int dot = 0; dot < dotInBlock; ++dot) {
        dots.emplace_back(foot.AddChild("Dot").SetOffset(Road::PointAt(ShareOfDot(dot))).Add<ClassicLevelDotsItemUi>());
    }
}

void BlockMapItem::Load(int index) {
    for (int dot = 0; dot < dotInBlock; ++dot) {
        // Levels count from 1: dot 3 of block 2 is level 2 * 8 + 3 + 1 = 20.
        const int level = index * dotInBlock + dot + 1;
        // The dots get a copy of the action, so onClick must be set before Load; a later change
        // reaches them only with the next Load.
        dots[dot]->onClick = onClick;
        dots[dot]->Load(level);
        lines[dot]->color = level <= FBUtils::GetClassicLevel() ? completeLineColor : lockLineColor;
        // Nothing comes before level 1, so the line that would lead up to it stays hidden.
        lines[dot]->SetEnabled(level > 1);
    }
    const std::vector<Sprite>& pictures = ResourceController::Instance()->mapCardSprites;
    for (std::size_t card = 0; card < cards.size(); ++card) {
        // Successive blocks carry on through the pictures and wrap round: with five of them, block
        // 2 shows numbers 4 and 0. The list must not be empty, as its size is the divisor.
        cards[card]->sprite = pictures[(cards.size() * index + card) % pictures.size()];
    }
    LoadScenery(index);
    isFresh_ = true;
}

void BlockMapItem::KeepClearOf(std::span<const Rect> covered) {
    // A full step of 1 takes the opacity straight to 0 or 1. Afterwards a frame of 1/60 second
    // moves it by about 0.083, so a whole fade takes about twelve frames.
    const float step = std::exchange(isFresh_, false) ? 1 : Time::Delta() / kClearingSeconds;
    for (const std::vector<Ref<Image>>* images : {&scenery_, &cards}) {
        for (Image* image : *images) {
            const Rect rect = Screen::RectOf(image->GetNode());
            const bool isCovered =
                std::ranges::any_of(covered, [&rect](const Rect& top) { return top.Overlaps(rect); });
            image->color.a = std::clamp(image->color.a + (isCovered ? -step : step), 0.0f, 1.0f);
        }
    }
}

void BlockMapItem::LoadScenery(int index) {
    // Seeding with the block's index gives a block the same scenery whenever it scrolls back into
    // view. The spots share one source, so their order matters to the picks too.
    RandomSource sameEveryTime(index);
    for (std::size_t spot = 0; spot < kSpots.size(); ++spot) {
        scenery_[spot]->sprite = Sprite::Named(FBUtils::PickRandom(kSpots[spot].choices, sameEveryTime));
        // The choices differ in size, so the size is taken anew once the new sprite is in place.
        scenery_[spot]->SetNativeSize();
    }
}

}  // namespace frellow
