/*
 * Names cards as text, lists the full deck and maps cards and levels to JSON fields.
 */
#include "solitaire/cards/card_tpl.h"

#include <fmt/core.h>

#include "foundation/core/json_archive.h"

namespace frellow::Solitaire {

std::string CardTpl::ToString() const {
    return fmt::format("{} of {}", value, NameOf(suit));
}

std::string CardTpl::NodeName() const {
    // A value above 13 makes at() throw, while 0 yields "0". A value of 11 gives "JACK" before the
    // suit.
    return fmt::format("{}_{}", VALUE_REF.at(value), NameOf(suit));
}

std::vector<CardTpl> FullDeck() {
    std::vector<CardTpl> deck;
    for (int suit = 0; suit < kSuitCount; ++suit) {
        // The card stands at 13 * suit + value - 1, so the 3 of the second suit is at 13 + 2 = 15.
        for (int value = kAce; value <= kKing; ++value) deck.push_back({value, static_cast<CardSuit>(suit)});
    }
    return deck;
}

void Transfer(JsonArchive& json, CardTpl& card) {
    json.Field("value", card.value);
    json.Field("suit", card.suit);
}

void Transfer(JsonArchive& json, LevelDataOld& level) {
    json.Field("deck", level.deck);
    json.Field("moveCount", level.moveCount);
}

}  // namespace frellow::Solitaire
