#pragma once

#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/object.h"

namespace frellow::Solitaire {

class Card;
class SnapManager;

/// Cards in the order of their pile, bottom first.
using CardSet = std::vector<Ref<Card>>;

/// NORMAL is the player's move, recorded and counted; AUTO is recorded but not counted; INCOGNITO is neither.
FRELLOW_ENUM(MoveTypes, UNDO, REDO, NORMAL, INCOGNITO, AUTO);

/// Something that happened because of a move: a card was turned up, or the talon went back to the stock.
struct Event {
    FRELLOW_MEMBER_ENUM(EventType, FLIP, REPLINISH, DEPLINISH, NONE);

    static Event Flip(Card& card, SnapManager& pile);

    /// Undoes it, or does it again when it has been undone.
    void Reverse();

    EventType m_eventType = EventType::NONE;
    Ref<Card> m_card;
    Ref<SnapManager> m_relativeSnapManager;
};

/// One entry of the undo history.
struct Move {
    /// The record of taking these cards, which have not left their pile yet, to `destination`.
    static Move Of(CardSet cards, SnapManager& destination);

    /// The record of turning the talon into the stock, or back.
    static Move Special(Event::EventType type);

    bool IsSpecial() const { return m_special; }

    /// The deepest of the moved cards, or null when there are none.
    Card* GetTopCard() const { return m_cards.empty() ? nullptr : m_cards.front().Get(); }

    CardSet m_cards;
    std::vector<Event> m_events;
    Ref<SnapManager> m_prevParent;
    Ref<SnapManager> m_nextParent;

    /// Where in their pile the cards lay; a pulled card may come from beneath others.
    int prevIndex = 0;
    bool m_special = false;

    /// The score before the move.
    int CurrentScore = 0;

    /// What the move paid, the card that it uncovered included, and whether it counted: a redo pays and counts the
    /// same, and an undo takes back only what was counted.
    int points = 0;
    bool isCounted = false;
};

}  // namespace frellow::Solitaire
