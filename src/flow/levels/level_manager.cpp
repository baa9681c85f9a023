/*
 * Parses and checks the deck text that LevelController::SelectDeck took up. ReadDeck reports a bad
 * deck by throwing, and GetNewDeck turns that into an abandoned level and an empty result, which
 * its caller must expect.
 */
#include "flow/levels/level_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "flow/levels/level_controller.h"
#include "foundation/core/json_archive.h"
#include "solitaire/table_geometry.h"

namespace frellow {
namespace {

using namespace Solitaire;

constexpr std::size_t kTableauCards = kColumnCount * (kColumnCount + 1) / 2;

}  // namespace

std::vector<CardTpl> LevelManager::ReadDeck(std::string_view text) {
    // Text that does not parse falls back to a default LevelDataOld and goes through the same
    // checks.
    std::vector<CardTpl> deck = ParseJson<LevelDataOld>(text).value_or(LevelDataOld()).deck;
    // Fewer cards could not fill the columns; a longer deck is accepted.
    if (deck.size() < kTableauCards) throw std::runtime_error(fmt::format("it has only {} cards", deck.size()));
    const auto stranger = std::ranges::find_if_not(deck, &CardTpl::IsValid);
    if (stranger != deck.end()) throw std::runtime_error(fmt::format("{} is no card", stranger->ToString()));
    return deck;
}

std::optional<std::vector<CardTpl>> LevelManager::GetNewDeck() const {
    const LevelController& levels = *LevelController::Instance();
    try {
        return ReadDeck(useTestLevelJson ? testLevelJson : levels.currentLevelDesignFromResource);
    } catch (const std::runtime_error& error) {
        levels.AbandonLevel(error.what());
        return std::nullopt;
    }
}

}  // namespace frellow
