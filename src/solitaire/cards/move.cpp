/*
 * Builds entries for the undo history and reverses the events attached to them. A Move notes where
 * its cards lay and the score before they leave, while an Event calls back into the game or the
 * card to reverse itself.
 */
#include "solitaire/cards/move.h"

#include "solitaire/cards/card.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/game/score_manager.h"

namespace frellow::Solitaire {

Event Event::Flip(Card& card, SnapManager& pile) {
    return {EventType::FLIP, card, pile};
}

void Event::Reverse() {
    switch (m_eventType) {
        case EventType::REPLINISH:
            GameManager::Instance()->DeplinishStock(MoveTypes::INCOGNITO);
            // The type is swapped so that the next Reverse does the opposite. FLIP needs no swap,
            // since Flip toggles the card.
            m_eventType = EventType::DEPLINISH;
            break;
        case EventType::DEPLINISH:
            GameManager::Instance()->ReplinishStock(MoveTypes::INCOGNITO);
            m_eventType = EventType::REPLINISH;
            break;
        case EventType::FLIP:
            // Without the wait, the column would turn an uncovered top card face up again at the
            // end of the frame.
            m_relativeSnapManager->SetWaiting(true);
            m_card->Flip(false);
            break;
        case EventType::NONE: break;
    }
}

Move Move::Of(CardSet cards, SnapManager& destination) {
    // The set must not be empty, and its first card needs a home. Source and index are read before
    // the set is moved from.
    SnapManager& source = *cards.front()->Home();
    const int index = source.IndexOf(*cards.front());
    return {.m_cards = std::move(cards),
            .m_prevParent = source,
            .m_nextParent = destination,
            .prevIndex = index,
            .CurrentScore = ScoreManager::Instance()->CurrentScore()};
}

Move Move::Special(Event::EventType type) {
    return {.m_events = {Event{type}}, .m_special = true, .CurrentScore = ScoreManager::Instance()->CurrentScore()};
}

}  // namespace frellow::Solitaire
