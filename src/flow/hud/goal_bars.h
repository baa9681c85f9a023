#pragma once

#include "economy/counters/currency_bar_item.h"

namespace frellow {

/// The base of the bars that count toward a level's goal. Each is hidden until the deal turns out to have such a goal.
class GoalBar : public Component {
protected:
    /// Takes the counter that the subclass has built beneath its node.
    void SetCounter(CurrencyBarItem& counter, Node& holder);
    /// Shows the bar with this item, or hides it for None.
    void Count(ItemType item);
    void OnCreate() override;

private:
    Ref<CurrencyBarItem> currencyBarItem;
    Ref<Node> contain;
};

/// A bar that fills with the travel coins collected or the goal's cards in place.
class CardGoalProgressBar final : public GoalBar {
public:
    void Init();

private:
    void Build() override;
    void OnCreate() override;
};

/// A plain counter of the travel coins collected.
class TravelBar final : public GoalBar {
private:
    void Build() override;
    void OnCreate() override;
};

}  // namespace frellow
