/*
 * Pairs a table top with a card back that does not clash with it and keeps the pair until the
 * highest level changes. The getters go through Current, which makes the first pick on demand.
 * UpdateSkin draws the top first, because DrawBack needs it to rule out backs.
 */
#include "solitaire/looks/skin_manager.h"

#include <array>

#include <fmt/core.h>

#include "foundation/core/fb_utils.h"
#include "foundation/save/save_controller.h"

namespace frellow::Solitaire {
namespace {

/// For each table top, the back of its own colour.
constexpr std::array kClashingBacks{2, 0, 1, 3, 5, 6, 4};

template <class T>
T TakeFrom(std::vector<T>& bag, int index) {
    // Copied out before the erase, which shifts the later entries down by one.
    T taken = bag.at(index);
    bag.erase(bag.begin() + index);
    return taken;
}

}  // namespace

SkinManager::SkinManager() {
    for (int index = 0; index < static_cast<int>(kClashingBacks.size()); ++index) {
        // Table top 0 avoids back 2, and table top 3 avoids back 3.
        backgroundDatas.push_back({Sprite::Named(fmt::format("backgrounds/table_{}", index)), {kClashingBacks[index]}});
        backCardDatas.push_back({index, Sprite::Named(fmt::format("cards_large/Card_back_{}", index)),
                                 Sprite::Named(fmt::format("cards/Card_back_{}", index))});
    }
}

const SkinManager::Pick& SkinManager::Current() {
    if (!pick_) UpdateSkin();
    return *pick_;
}

void SkinManager::UpdateSkin() {
    const int level = PlayerSave().levelSaveData.highestLevel;
    if (pick_ && pick_->lastLevel == level) return;

    if (genBackground.empty()) genBackground = backgroundDatas;
    const BackgroundData background =
        TakeFrom(genBackground, Random().Range(0, static_cast<int>(genBackground.size())));
    pick_ = Pick{level, background, DrawBack(background)};
}

BackcardData SkinManager::DrawBack(const BackgroundData& background) {
    const auto candidates = [&] {
        std::vector<int> places;
        for (int place = 0; place < static_cast<int>(genBackcard.size()); ++place) {
            // A place in the bag stops matching the back's own index once something has been taken
            // out.
            if (std::ranges::count(background.avoidBackCardId, genBackcard[place].index) == 0) places.push_back(place);
        }
        return places;
    };
    // If only back 2 is left and table top 0 was drawn, the bag is replaced by the full seven, of
    // which six will do.
    if (candidates().empty()) genBackcard = backCardDatas;

    // A table top that allows no back at all gets the first.
    const std::vector<int> places = candidates();
    // Listed again because a refill makes the earlier places stale.
    return TakeFrom(genBackcard, places.empty() ? 0 : FBUtils::PickRandom(places));
}

}  // namespace frellow::Solitaire
