/*
 * Shows item amounts on counters and animates them from the old figure to the new. SetResourceType
 * picks the item and shows it at once; later UpdateValue calls read the amount from the save and
 * count up from currentValue. Plain amounts chink as they rise, while travel coins and goal bars
 * show a figure out of a total taken from the running game. The two functions at the end assemble
 * these counters from kit widgets.
 */
#include "economy/counters/currency_bar_item.h"

#include <algorithm>
#include <cstdint>

#include "economy/catalogue/catalogue.h"
#include "economy/catalogue/resource_controller.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/core/fb_utils.h"
#include "foundation/core/saturating.h"
#include "foundation/save/save_controller.h"
#include "solitaire/game/game_manager.h"
#include "ui/kit/kit.h"
#include "ui/widgets/button_effects.h"

namespace frellow {
namespace {

constexpr float kCountSeconds = 0.25f;
/// The time that a travel coin takes to fly to its counter.
constexpr float kCoinFlightSeconds = 1.1f;
constexpr int kMostChinks = 3;
constexpr float kChinkSeconds = 0.1f;

}  // namespace

CurrencyBarItem::CurrencyBarItem(Label& text, Image* picture)
    : animValueText(text.GetNode().GetOrAdd<AnimValueText>()), icon(picture) {}

void CurrencyBarItem::SetResourceType(ItemType type) {
    resourceType = type;
    const RewardItemSpriteData* entry = ResourceController::Instance()->GetRewardSpriteData(type);
    if (entry && icon) icon->sprite = entry->icon;
    CheckToTal();
    // The call is virtual, so a CardBarItem also sets its bar here.
    UpdateValue(false);
}

void CurrencyBarItem::CheckToTal() {
    const auto game = Solitaire::GameManager::Instance();
    // Without a game the total stays as it was, and callers that find it 0 try again on later
    // updates.
    if (!game) return;
    if (resourceType == ItemType::Card) total = game->Goal().goal.params.cards.count;
    if (resourceType == ItemType::TravelCoin) total = game->TotalTravelCoin();
}

void CurrencyBarItem::UpdateValue(bool runAnim) {
    const int value = SaveController::Instance()->GetItem(resourceType);
    if (resourceType == ItemType::TravelCoin) {
        UpdateTravelCoins(value, runAnim);
    } else {
        UpdateAmount(value, runAnim);
    }
    // Stored last, because both helpers above still need the old figure as the start of the count.
    currentValue = value;
}

void CurrencyBarItem::UpdateAmount(int value, bool runAnim) {
    if (!runAnim) return animValueText->SetText(FBUtils::FormatNumber(value));
    int gain = value;
    // Computes value minus currentValue in 64 bits and clamps it to int, so extreme amounts cannot
    // overflow.
    AddSaturating(gain, -std::int64_t{currentValue});
    PlaySound(gain);
    animValueText->RunNumberEffect(currentValue, value, kCountSeconds);
}

void CurrencyBarItem::UpdateTravelCoins(int value, bool runAnim) {
    if (total == 0) CheckToTal();
    if (!runAnim) return ShowOutOfTotal(value, value, false);
    // The old value is captured now, since UpdateValue overwrites currentValue as soon as this
    // returns, long before the coin lands.
    After(kCoinFlightSeconds, [this, from = currentValue, value] { ShowOutOfTotal(from, value, true); });
}

void CurrencyBarItem::ShowOutOfTotal(int from, int to, bool runAnim) {
    if (runAnim) {
        animValueText->RunNumberEffect(from, to, total, kCountSeconds);
    } else {
        animValueText->SetText(FBUtils::FormatNumber(to) + "/" + FBUtils::FormatNumber(total));
    }
}

void CurrencyBarItem::PlaySound(int amount) {
    // A new gain replaces the chinks still due from the last one, so the two do not overlap.
    playSoundTween_.Kill();
    if (amount <= 0 || !IsRunning()) return;
    SoundController::Instance()->Play(SoundEnum::CLAIM_COIN);
    // A gain of 30 plays and passes on min(30, 3) - 1 = 2, then 1, then 0, which stops it: three
    // chinks, 0.1 seconds apart. A gain of 2 gives two.
    playSoundTween_ = After(kChinkSeconds, [this, amount] { PlaySound(std::min(amount, kMostChinks) - 1); });
}

void CardBarItem::UpdateCard(bool runAnim) {
    if (total == 0) CheckToTal();
    // Goal cards are counted by the game and not by the save, so a game must exist while the bar
    // shows Card.
    const int value = resourceType == ItemType::Card ? Solitaire::GameManager::Instance()->CardGoalProgress()
                                                     : SaveController::Instance()->GetItem(resourceType);
    ShowOutOfTotal(currentValue, value, runAnim);
    currentValue = value;
    SetSlider(value, total);
}

void CardBarItem::SetSlider(int value, int maxValue) {
    // A total of 0, not yet known, leaves the bar empty instead of dividing by zero. The casts
    // keep 3 of 5 at 0.6, where integer division would give 0.
    fillImage->SetValue(maxValue > 0 ? static_cast<float>(value) / static_cast<float>(maxValue) : 0);
}

CurrencyBarItem& AddCurrencyBar(Node& parent, std::string name) {
    constexpr float kPlusRoom = 52;
    const Kit::Counter counter = Kit::AddCounter(parent, std::move(name), "icons/gold");
    counter.plus.SetActive(false);
    // Nothing that makes it a button may stay, or its sound would give it one again.
    counter.button.Destroy();
    counter.node.Get<ButtonSound>()->Destroy();
    Node& text = counter.value.GetNode();
    // The text takes over the room of the hidden plus sign: it widens by 52 and shifts right by
    // half of that, 26.
    text.SetSizeDelta(text.SizeDelta() + Vec2(kPlusRoom, 0)).SetOffset(text.Offset() + Vec2(kPlusRoom / 2, 0));
    return counter.node.Add<CurrencyBarItem>(counter.value, &counter.icon);
}

CardBarItem& AddCardBar(Node& parent, std::string name, Vec2 size) {
    // Larger than the bar on purpose of layout: a height of 44 gives an icon of 74.8, which stands
    // out above and below.
    const float iconSize = size.y * 1.7f;
    ProgressBar& bar = Kit::AddProgressBar(parent, std::move(name), size, "ui/progress_fill_gold");
    Image& icon = Kit::AddIcon(bar.GetNode(), "icons/card", iconSize);
    icon.GetNode().Place({}, Vec2(iconSize), Anchor::kLeft);
    return bar.GetNode().Add<CardBarItem>(bar, &icon);
}

}  // namespace frellow
