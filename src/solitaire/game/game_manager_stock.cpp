/*
 * Turns the talon back into the stock and the stock onto the talon, and sends fitting cards to the
 * foundations by itself a moment after a move. Both the draw after a recycle and the automatic
 * moves are made as synthesized taps, so they take the same path as the player's own. Along the
 * way it counts the rounds without progress, which the check for a stuck player reads.
 */
#include "foundation/config/game_config_controller.h"
#include "foundation/core/event_bus.h"
#include "solitaire/cards/card.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/game/score_manager.h"
#include "solitaire/touch/touch_manager.h"

namespace frellow::Solitaire {
namespace {

constexpr float kDrawAfterRecycleSeconds = 0.1f;
constexpr float kAutoFoundationSeconds = 0.6f;

// Turns the card only when it shows the wrong side. The loops that drain a pile end because
// SetParent takes the card off its old one.
void LayIn(SnapManager& pile, Card& card, CardState state) {
    card.KillShakeAnimation();
    if (card.State() != state) card.Flip(false);
    card.SetParent(&pile);
}

}  // namespace

void GameManager::ReplinishStock(MoveTypes type) {
    // Taken by value before the cards move: the steps below empty the talon, and the recorded move
    // still needs the set.
    const CardSet talonCards = m_talonPile->AttachedCards();
    Log::Info("[REPL] ReplinishStock ENTER talonCards={} stockSnapMgrNull={} moveType={}", talonCards.size(),
              !m_stockPile, NameOf(type));
    if (talonCards.empty()) {
        Log::Info("[REPL] ReplinishStock ABORT: talon empty");
        return;
    }

    for (Card* card : m_stockPile->CardOrderTracker().SortCurrentCards(talonCards)) {
        LayIn(*m_stockPile, *card, CardState::FACE_DOWN);
    }

    // Cards that the record lacks, as after a shuffle, were drawn before the others and come round first again.
    while (Card* card = m_talonPile->GetTopCard()) LayIn(*m_stockPile, *card, CardState::FACE_DOWN);

    After(kDrawAfterRecycleSeconds, [this] {
        // The top card is looked up after the delay, not before, so a stock that is empty by then
        // gets no tap.
        if (const Card* top = m_stockPile->GetTopCard()) TouchManager::Instance()->SynthesizeTap(*top);
    });
    if (type == MoveTypes::NORMAL) {
        Move recycle = Move::Special(Event::EventType::REPLINISH);
        recycle.m_cards = talonCards;
        AddMove(recycle, type);
    }
    // The flag is cleared for the next round as it is read. A round without progress makes the
    // count 1, a progress move sets it to 0, the recycle ending that round leaves it there, and
    // another idle round makes it 1 again.
    if (!std::exchange(hasProgressMoveThisRound, false)) ++currentReplinishStockWithOutProgressCount;
    ScoreManager::Instance()->OnDrawStock();
    EventSystemServiceStatic::DispatchAll(GameConstant::BatchEventName::OnReplinishStock);
}

void GameManager::DeplinishStock(MoveTypes type) {
    while (Card* card = m_stockPile->GetTopCard()) LayIn(*m_talonPile, *card, CardState::FACE_UP);
    if (type == MoveTypes::NORMAL) AddMove(Move::Special(Event::EventType::DEPLINISH), type);
}

void GameManager::OnMoveCard(bool isProgressMove) {
    CheckAutoFoudation();
    if (isProgressMove) OnProgress();
}

void GameManager::OnProgress() {
    currentReplinishStockWithOutProgressCount = 0;
    hasProgressMoveThisRound = true;
}

void GameManager::CheckAutoFoudation() {
    // Stopping the earlier run restarts the wait, so quick moves in a row lead to one attempt
    // after the last.
    autoFoundation_.Stop();
    autoFoundation_ = Start(SendToFoundationSoon(nullptr));
}

void GameManager::CheckAutoFoudationWithcard(Card& card) {
    autoFoundationOfCard_.Stop();
    autoFoundationOfCard_ = Start(SendToFoundationSoon(card));
}

/// Without `onlyCard`, sends the first top card that fits: the talon's, then each column's.
Routine GameManager::SendToFoundationSoon(Ref<Card> onlyCard) {
    if (GameConfigController::Instance()->enable_auto_pull != 1) co_return;
    co_await Seconds(kAutoFoundationSeconds);

    if (onlyCard) {
        CanPlaceToFoundation(onlyCard);
    } else if (!CanPlaceToFoundation(m_talonPile->GetTopCard())) {
        for (const SnapManager* column : m_tableauSnapManagers) {
            // At most one card is sent per run.
            if (CanPlaceToFoundation(column->GetTopCard())) break;
        }
    }
}

/// Sends the card to a foundation when it may go there. A card that the player has taken off a foundation stays
/// out, even when the watchdog has had to make it again.
bool GameManager::CanPlaceToFoundation(const Card* card) {
    const bool goalWantsCardsOut =
        _gameMode == EndGameMode::MoveCardToTarget && _goalLevelData.goal.params.targetZone == TargetZone::TABLEAU;
    if (goalWantsCardsOut || !card || !card->IsStackable() || card->Pile()->BelongsTo(Sections::FOUNDATIONS))
        return false;
    const auto isSameFace = [card](const Card* taken) {
        return taken && taken->GetCardValue() == card->GetCardValue();
    };
    if (std::ranges::any_of(forceClickedFromFoudation, isSameFace)) return false;

    // Only the move that the search returns counts; if it leads to a column, the card stays where
    // it is.
    const SnapManager* destination = GetNextAvailableMove(card, 1);
    if (!destination || !destination->BelongsTo(Sections::FOUNDATIONS)) return false;
    // True means that the tap has been sent; moving the card is left to the tap.
    TouchManager::Instance()->SynthesizeTap(*card);
    return true;
}

void GameManager::CheckPreventMoveToFoudation(Card& card) {
    if (!card.Pile() || !card.Pile()->BelongsTo(Sections::FOUNDATIONS)) return;
    // Removing the card first keeps it in the list once, however often it is taken off.
    std::erase(forceClickedFromFoudation, &card);
    forceClickedFromFoudation.emplace_back(card);
}

}  // namespace frellow::Solitaire
