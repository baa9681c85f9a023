/*
 * Finishes a deal without the player by sending cards to the foundations one after another.
 * AutoWin checks that this is allowed and starts SendEveryCardHome, which runs a pass of
 * SendHomeWhatFits whenever the table is at rest. It stops at a win or when its attempts run out.
 */
#include "solitaire/boosters/pull_card_controller.h"
#include "solitaire/cards/card.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/game/priority_queue.h"

namespace frellow::Solitaire {

void GameManager::AutoWin() {
    const auto hasCoin = [](const Card* card) { return card->HasTravelCoin(); };
    const bool isAllowed = IsWinnableState() || (HasTravelCoin() && std::ranges::none_of(AllCards(), hasCoin));
    if (!isAllowed || m_doingAutoWin) return;

    btnAutoWin->GetNode().SetActive(false);
    popUpAutoWin->SetActive(false);
    Start(SendEveryCardHome());
}

void GameManager::SetDoingAutoWin(bool isDoing) {
    // Listeners hear real changes only; setting the same value again is silent.
    if (std::exchange(m_doingAutoWin, isDoing) != isDoing) _mOnChangeAutoWin.Emit();
}

void GameManager::EndPullOffers() {
    if (pullCardController) pullCardController->ForceHide();
}

Routine GameManager::SendEveryCardHome() {
    constexpr int maxAttempts = 5000;

    // Has to precede the flag, because CheckAndSave stores nothing while m_doingAutoWin is true.
    CheckAndSave();
    SetDoingAutoWin(true);
    EndPullOffers();
    // Frames in which the table is not at rest use up attempts too, so the loop ends even if the
    // table never settles.
    for (int attempts = 0; attempts < maxAttempts; ++attempts) {
        co_await NextFrame();
        // A win leaves m_doingAutoWin set.
        if (HasWon()) co_return;
        if (IsAtRest()) co_await SendHomeWhatFits();
    }

    // It cannot be finished after all, so the player has the table back.
    SetDoingAutoWin(false);
    popUpAutoWin->SetActive(true);
}

/// One pass over the cards within reach, lowest first.
Routine GameManager::SendHomeWhatFits() {
    PriorityQueue<Ref<Card>> cardQueue(true);
    const auto enqueue = [&cardQueue](Card* card) {
        if (card) cardQueue.Enqueue(card->Value(), card);
    };
    for (const SnapManager* column : m_tableauSnapManagers) enqueue(column->GetTopCard());
    // The whole stock and talon are within reach here, not just their top cards.
    for (Card* card : m_stockPile->AttachedCards()) enqueue(card);
    for (Card* card : m_talonPile->AttachedCards()) enqueue(card);

    while (cardQueue.Count() > 0 && !HasWon()) {
        const Ref<Card> priorityCard = cardQueue.Dequeue();
        const Ref<SnapManager> currentSnapManager = priorityCard->Pile();
        // A card can be queued twice, first with the stock and again when it becomes the top card.
        // By its second turn it may already be home.
        if (!currentSnapManager || currentSnapManager->BelongsTo(Sections::FOUNDATIONS)) continue;

        // The stock turns back whatever stays in it before the frame is drawn.
        if (priorityCard->IsFaceDown() && currentSnapManager == m_stockPile) priorityCard->Flip(false);
        SnapManager* nextSnapManager = GetNextAvailableMove(priorityCard, 1);
        if (!nextSnapManager || !nextSnapManager->BelongsTo(Sections::FOUNDATIONS)) continue;

        priorityCard->MoveTo(*nextSnapManager, {}, MoveTypes::AUTO);
        priorityCard->SetUpScaleWin();
        co_await Until([&priorityCard] { return priorityCard->Pile() != nullptr; });
        // A column card that is still face down when its turn comes is refused by
        // GetNextAvailableMove and left to a later pass.
        enqueue(currentSnapManager->GetTopCard());
    }
}

}  // namespace frellow::Solitaire
