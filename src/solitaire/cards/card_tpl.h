#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/card_suit.h"

namespace frellow {
class JsonArchive;
}

namespace frellow::Solitaire {

FRELLOW_ENUM(CardState, FACE_UP, FACE_DOWN);
FRELLOW_ENUM(CardSuitColor, RED, BLACK, NONE);

/// The kinds of pile.
FRELLOW_ENUM(Sections, TABLEAU, STOCK, TALON, FOUNDATIONS);

inline constexpr int kAce = 1;
inline constexpr int kKing = 13;
inline constexpr int kSuitCount = 4;
inline constexpr int kDeckSize = 52;

inline constexpr std::array<std::string_view, kKing + 1> VALUE_REF{"0", "Ace", "2", "3",  "4",    "5",     "6",
                                                                   "7", "8",   "9", "10", "JACK", "QUEEN", "KING"};

/// Which card one is: the form in which decks and saves name it.
struct CardTpl {
    int value = 0;
    CardSuit suit = CardSuit::HEARTS;

    bool IsValid() const {
        return value >= kAce && value <= kKing && suit >= CardSuit::HEARTS && suit < CardSuit::NONE;
    }

    /// As in "1 of HEARTS".
    std::string ToString() const;

    /// As in "Ace_HEARTS".
    std::string NodeName() const;

    bool operator==(const CardTpl&) const = default;
};

/// Suit by suit, each from the Ace up.
std::vector<CardTpl> FullDeck();

/// With `alternate`, the other colour.
constexpr CardSuitColor GetSuitColor(CardSuit suit, bool alternate) {
    if (suit < CardSuit::HEARTS || suit > CardSuit::SPADES) return CardSuitColor::NONE;
    const bool isRed = suit == CardSuit::HEARTS || suit == CardSuit::DIAMONDS;
    return isRed != alternate ? CardSuitColor::RED : CardSuitColor::BLACK;
}

/// Whether `next` may lie on `top` in a column.
constexpr bool BuildsDown(CardTpl top, CardTpl next) {
    return top.value == next.value + 1 && GetSuitColor(top.suit, true) == GetSuitColor(next.suit, false);
}

/// Whether `next` may lie on `top` on a foundation.
constexpr bool BuildsUp(CardTpl top, CardTpl next) {
    return next.value == top.value + 1 && next.suit == top.suit;
}

/// A level's deck file.
struct LevelDataOld {
    /// The columns from the left, each bottom first, and then the stock, bottom first.
    std::vector<CardTpl> deck;

    /// The steps in which the generator uncovered every card.
    int moveCount = 0;
};

// These serve JsonArchive.
void Transfer(JsonArchive& json, CardTpl& card);
void Transfer(JsonArchive& json, LevelDataOld& level);

}  // namespace frellow::Solitaire
