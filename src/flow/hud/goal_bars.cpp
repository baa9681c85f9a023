/*
 * Shows how far the player is toward a level's goal. Each subclass builds its counter and hands it
 * to SetCounter, then listens for a deal event and calls Count with the item to follow, or None to
 * hide. The base refreshes the counter when the amount of that item changes.
 */
#include "flow/hud/goal_bars.h"

#include "foundation/core/event_bus.h"
#include "foundation/core/game_constant.h"
#include "solitaire/game/game_manager.h"

namespace frellow {

namespace Events = GameConstant::BatchEventName;

void GoalBar::SetCounter(CurrencyBarItem& counter, Node& holder) {
    currencyBarItem = counter;
    // Only the holder is switched off. The bar's own node stays active, so its listeners can show
    // it later.
    contain = holder.SetActive(false);
}

void GoalBar::Count(ItemType item) {
    contain->SetActive(item != ItemType::None);
    if (item != ItemType::None) currencyBarItem->SetResourceType(item);
}

void GoalBar::OnCreate() {
    EventSystemServiceStatic::AddListener(*this, Events::OnChangeItemValue, [this](ItemType item, int /*amount*/) {
        // A hidden bar keeps the item of an earlier deal, so the item alone is not enough to go
        // by.
        if (contain->IsActive() && item == currencyBarItem->resourceType) currencyBarItem->UpdateValue(true);
    });
}

void CardGoalProgressBar::Build() {
    Node& holder = GetNode().AddChild("Contain");
    SetCounter(AddCardBar(holder, "Progress", {230, 44}), holder);
}

void CardGoalProgressBar::OnCreate() {
    // The base has to be called, since it adds the listener that refreshes the value.
    GoalBar::OnCreate();
    EventSystemServiceStatic::AddListener(*this, Events::InitCard, &CardGoalProgressBar::Init);
}

void CardGoalProgressBar::Init() {
    switch (Solitaire::GameManager::Instance()->Mode()) {
        case EndGameMode::TravelCoin: return Count(ItemType::TravelCoin);
        case EndGameMode::MoveCardToTarget: return Count(ItemType::Card);
        case EndGameMode::Basic: return Count(ItemType::None);
    }
}

void TravelBar::Build() {
    Node& holder = GetNode().AddChild("Contain");
    SetCounter(AddCurrencyBar(holder, "Coins"), holder);
}

void TravelBar::OnCreate() {
    GoalBar::OnCreate();
    EventSystemServiceStatic::AddListener(*this, Events::InitTravelCoin, [this] {
        // Goes by the coins in the deal and not by its mode, unlike the progress bar.
        Count(Solitaire::GameManager::Instance()->HasTravelCoin() ? ItemType::TravelCoin : ItemType::None);
    });
}

}  // namespace frellow
