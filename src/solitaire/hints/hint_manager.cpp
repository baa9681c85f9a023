/*
 * Offers the first move of a short chain found on a copy of the board, and plays it with ghosts
 * while the real cards are hidden. The table is blocked from the start of the replay until the
 * ghosts are gone.
 */
#include "solitaire/hints/hint_manager.h"

#include "solitaire/boosters/shuffle_card_manager.h"
#include "solitaire/cards/card.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/hints/hint_notify.h"
#include "solitaire/hints/test_card_logic_manager.h"
#include "solitaire/settings/settings_manager.h"

namespace frellow::Solitaire {
namespace {

constexpr int kLongestHint = 3;
constexpr float kReplaySeconds = 0.8f;

CardSet LiveCardsOf(const MoveData& move) {
    const SnapManager& source = *move.currentSnapData.realSnapManager;
    for (const Card* card : source.AttachedCards()) {
        // The copy knows cards by face only, so the live one is found by comparing faces; the
        // cards on top of it come along.
        if (card->GetCardValue() == move.movingCard) return source.GetCardSet(*card);
    }
    return {};
}

}  // namespace

std::optional<MoveData> HintManager::HintFrom(const MoveChain& chain) {
    // A chain of three moves gives its first; one of four gives nothing.
    return chain.IsEmpty() || chain.Count() > kLongestHint ? std::nullopt : std::optional(chain[0]);
}

bool HintManager::IsHintAvailable() const {
    return !GameManager::Instance()->HasFailed() && HintFrom(TestCardLogicManager::Instance()->CreateHintData());
}

bool HintManager::Hint() {
    // Whichever ended first would give the table back while the other still hides its cards.
    if (isHinting || ShuffleCardManager::Instance()->isShuffling || GameManager::Instance()->HasLooseCards()) {
        return false;
    }
    const std::optional<MoveData> move = HintFrom(TestCardLogicManager::Instance()->CreateHintData());
    if (move) {
        Start(Replay(*move));
    } else {
        SettingsManager::Instance()->hintNotify->Show();
    }
    // This returns while the replay is still running.
    return move.has_value();
}

// The move is taken by value because the routine outlives the caller's local.
Routine HintManager::Replay(MoveData move) {
    GameManager& game = *GameManager::Instance();
    // Set before the first wait, so that a second call to Hint is refused.
    isHinting = true;
    game.ShowBlockRaycast(true);

    const CardSet hidden = LiveCardsOf(move);
    CardSet ghosts;
    for (Card* card : hidden) {
        ghosts.emplace_back(card->Clone());
        card->GetNode().SetActive(false);
    }
    ghosts.at(0)->MoveTo(*move.nextSnapData.realSnapManager, ghosts, MoveTypes::AUTO);

    co_await Seconds(kReplaySeconds);
    // The fixed time is a minimum; ghosts still on their way are waited for.
    co_await Until([&ghosts] { return !ghosts.front()->IsTranslating(); });

    for (Card* ghost : ghosts) ghost->GetNode().Destroy();
    for (Card* card : hidden) card->GetNode().SetActive(true);
    game.ShowBlockRaycast(false);
    game.SetBlocked(false);
    isHinting = false;
}

}  // namespace frellow::Solitaire
