#pragma once

#include <string>
#include <vector>

#include "solitaire/cards/move.h"

namespace frellow::Controller {

/// Remembers the order in which the stock was dealt, so that a recycled talon goes back the same way.
class CardOrderTracker {
public:
    /// As in "1_HEARTS".
    static std::string GetKey(const Solitaire::Card& card);

    void SaveInitialOrder(const Solitaire::CardSet& cards);

    /// The cards in the recorded order, without those that it lacks. With no record, the cards as they are.
    Solitaire::CardSet SortCurrentCards(const Solitaire::CardSet& currentCards) const;

private:
    std::vector<std::string> _initialOrder;
};

}  // namespace frellow::Controller
