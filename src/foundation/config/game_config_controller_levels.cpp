/*
 * Decides which level file each slot deals. The natural order 1 to N is changed by the swaps and
 * removals of "levelAdjustment", then extended with shuffled rounds to a fixed number of slots for
 * the host. InitLevelIndex has to run before GetLevelIndexAfterSwap, which needs a filled order.
 */
#include <algorithm>
#include <numeric>

#include "engine/core/strings.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/config/subtractive_random.h"
#include "foundation/config/try_step.h"
#include "foundation/core/fb_utils.h"
#include "foundation/core/json_archive.h"
#include "foundation/host.h"

namespace frellow {
namespace {

constexpr std::size_t kSlotCount = 10'000;

/// Changing it reorders every player's future levels.
constexpr int kLevelOrderSeed = 4217;

std::vector<int> NaturalOrder() {
    std::vector<int> order(std::max(0, Use<FoundationHost>().LevelFileCount()));
    std::iota(order.begin(), order.end(), 1);
    return order;
}

// Returns a reference into the order so that SwapFiles can exchange two places directly. Positions
// count from 1.
int& FileAt(std::vector<int>& order, std::string_view positionText) {
    const std::optional<int> position = Strings::ParseInt(positionText);
    if (!position || *position < 1 || *position > std::ssize(order)) {
        throw std::out_of_range(fmt::format("'{}' is not a position from 1 to {}.", positionText, order.size()));
    }
    return order[*position - 1];
}

// Pairs act one after another: "1-2, 2-3" turns 1, 2, 3 into 2, 1, 3 and then 2, 3, 1. A piece
// that doesn't split into two is skipped.
void SwapFiles(std::vector<int>& order, std::string_view pairs) {
    for (const std::string& pair : Strings::Split(pairs, ',')) {
        const std::vector<std::string> positions = Strings::Split(pair, '-');
        if (positions.size() == 2) std::swap(FileAt(order, positions[0]), FileAt(order, positions[1]));
    }
}

/// Every position refers to the order as it was before any of these removals.
void RemoveFiles(std::vector<int>& order, std::string_view positions) {
    if (Strings::IsBlank(positions)) return;
    std::vector<int> remaining = order;
    // Looks up in `order` but erases from the copy. With 5, 6, 7 and "1, 2", files 5 and 6 go and
    // 7 stays. A repeated position finds nothing more to erase.
    for (const std::string& position : Strings::Split(positions, ',')) std::erase(remaining, FileAt(order, position));
    if (remaining.empty()) throw std::out_of_range("No level file would be left.");
    order = std::move(remaining);
}

}  // namespace

void GameConfigController::InitLevelIndex() {
    levelIndex = NaturalOrder();
    // An empty order would also keep the loop below from ever ending.
    if (levelIndex.empty()) throw std::runtime_error("The game cannot start: it has no usable level files.");
    UpdateLevelAdjustment();

    // A new generator with a fixed seed gives the same slots for the same order on every start.
    // With 300 files, the first 300 slots follow the order, 33 shuffled rounds bring the total to
    // 10,200, and the rest is cut off.
    SubtractiveRandom random(kLevelOrderSeed);
    std::vector<int> slots = levelIndex;
    while (slots.size() < kSlotCount) {
        std::vector<int> round = levelIndex;
        FBUtils::Shuffle(round, random);
        slots.insert(slots.end(), round.begin(), round.end());
    }
    slots.resize(kSlotCount);
    Use<FoundationHost>().SetLevelSlots(std::move(slots));
}

void GameConfigController::UpdateLevelAdjustment() {
    if (!Use<FoundationHost>().IsCloudReady()) return;
    const std::string text = GetRemoteString("levelAdjustment");
    if (Strings::IsBlank(text) || text == "{}") return;

    TryStep("Parse level swap data failed", [&] {
        std::vector<LevelData> changes;
        JsonArchive::Read(text, changes);
        if (changes.empty()) return;
        // Starts over from the natural order, so repeated updates don't pile up. Within one change
        // the swap goes first: 1, 2, 3 with swap "1-3" and remove "1" becomes 3, 2, 1 and then 2,
        // 1.
        levelIndex = NaturalOrder();
        for (const LevelData& change : changes) {
            SwapFiles(levelIndex, change.swap);
            RemoveFiles(levelIndex, change.remove);
        }
    });
}

int GameConfigController::GetLevelIndexAfterSwap(int slot) const {
    return levelIndex.at(std::max(1, std::min(slot, static_cast<int>(levelIndex.size()))) - 1);
}

}  // namespace frellow
