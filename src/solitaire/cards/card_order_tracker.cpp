/*
 * Records a pile's order as a list of text keys and later sorts cards by it, matching them by
 * value and suit.
 */
#include "solitaire/cards/card_order_tracker.h"

#include <map>

#include <fmt/core.h>

#include "solitaire/cards/card.h"

namespace frellow::Controller {

using Solitaire::Card;
using Solitaire::CardSet;

std::string CardOrderTracker::GetKey(const Card& card) {
    return fmt::format("{}_{}", card.Value(), NameOf(card.GetCardValue().suit));
}

void CardOrderTracker::SaveInitialOrder(const CardSet& cards) {
    _initialOrder.clear();
    for (const Card* card : cards) _initialOrder.push_back(GetKey(*card));
}

CardSet CardOrderTracker::SortCurrentCards(const CardSet& currentCards) const {
    if (_initialOrder.empty()) return currentCards;

    std::map<std::string, Ref<Card>> byKey;
    // Keys must be unique among the cards: of two with the same key, only the later stays in the
    // map.
    for (Card* card : currentCards) byKey[GetKey(*card)] = card;

    CardSet sorted;
    for (const std::string& key : _initialOrder) {
        // Extracting a key that is not there gives an empty handle, so recorded cards now
        // elsewhere are skipped. With A, B, C recorded, the cards C, A come back as A, C.
        if (auto entry = byKey.extract(key)) sorted.push_back(entry.mapped());
    }
    return sorted;
}

}  // namespace frellow::Controller
