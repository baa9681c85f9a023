/*
 * Compares a full deck with the cards that are active on the table, again and again, but only
 * while nothing has cause to hide them. A face that is missed is first just noted, and is restored
 * when a later check misses it too. That gives a card that is away for a moment the time to come
 * back.
 */
#include "solitaire/saves/check_lost_card_controller.h"

#include "solitaire/boosters/shuffle_card_manager.h"
#include "solitaire/cards/card.h"
#include "solitaire/celebration/win_animation_manager.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/hints/hint_manager.h"

namespace frellow::Solitaire {
namespace {

constexpr float kFirstCheckSeconds = 3;
constexpr float kCheckSeconds = 2;

/// Whether no animation has a reason to hide cards.
bool AreAllCardsDue() {
    const GameManager& game = *GameManager::Instance();
    return game.IsSpawnCompleted() && game.IsInit() && !game.HasWon() && !HintManager::Instance()->isHinting &&
           !WinAnimationManager::Instance()->isPlaying && !ShuffleCardManager::Instance()->isShuffling;
}

Card* FindCard(const CardSet& cards, CardTpl face) {
    const auto found =
        std::ranges::find_if(cards, [face](const Card* card) { return card && card->GetCardValue() == face; });
    return found == cards.end() ? nullptr : found->Get();
}

// A card that exists but is inactive counts as missing. The list of all cards is searched only if
// the created cards do not hold the face.
bool IsOnTable(CardTpl face) {
    const GameManager& game = *GameManager::Instance();
    const Card* card = FindCard(game.CreatedCards(), face);
    if (!card) card = FindCard(game.AllCards(), face);
    return card && card->GetNode().IsActiveInTree();
}

void Restore(CardTpl face) {
    GameManager& game = *GameManager::Instance();
    // Bringing back the hidden card avoids a second one of the same face; a new one is spawned
    // only if the created cards hold none.
    if (Card* card = FindCard(game.CreatedCards(), face)) {
        card->SetParent(&game.StockSnapManager());
        card->GetNode().SetActive(true);
    } else {
        game.SpawnCard(face, game.StockSnapManager());
    }
}

}  // namespace

Routine CheckLostCardController::Watch() {
    co_await Seconds(kFirstCheckSeconds);
    while (true) {
        co_await Until(AreAllCardsDue);
        Check();
        co_await Seconds(kCheckSeconds);
    }
}

void CheckLostCardController::Check() {
    std::vector<CardTpl> missing;
    std::ranges::remove_copy_if(allCardValue.rbegin(), allCardValue.rend(), std::back_inserter(missing), IsOnTable);
    if (missing.empty()) return;

    // The old notes are taken out and new ones begun. If they held A, and this check misses A and
    // B, then A is restored and only B is noted. A check that misses nothing returns above and
    // leaves the notes as they are.
    const std::vector<CardTpl> missedBefore = std::exchange(cacheLostCard, {});
    for (const CardTpl face : missing) {
        if (std::ranges::count(missedBefore, face) > 0) {
            Restore(face);
        } else {
            cacheLostCard.push_back(face);
        }
    }
}

}  // namespace frellow::Solitaire
