#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "foundation/records/item_type.h"
#include "ui/widgets/anim_value_text.h"
#include "ui/widgets/progress_bar.h"

namespace frellow {

/// Shows how much of one item the player holds, and counts up to a new amount. Travel coins show as "3/5".
class CurrencyBarItem : public Component {
public:
    /// The picture may be absent.
    CurrencyBarItem(Label& text, Image* picture);

    /// Shows that item's picture and amount at once.
    void SetResourceType(ItemType type);
    virtual void UpdateValue(bool runAnim);

    /// Takes the level's goal as the total, for the two items that have one.
    void CheckToTal();
    /// Chinks once for each coin, up to three times.
    void PlaySound(int amount);

    Ref<AnimValueText> animValueText;
    Ref<Image> icon;
    ItemType resourceType = ItemType::Gold;
    int currentValue = 0;
    /// 0 until it is known.
    int total = 0;

protected:
    void OnDisable() override { playSoundTween_.Kill(); }
    void ShowOutOfTotal(int from, int to, bool runAnim);

private:
    void UpdateAmount(int value, bool runAnim);
    void UpdateTravelCoins(int value, bool runAnim);

    Tween playSoundTween_;
};

/// The counter of a level's goal, with a bar that fills.
class CardBarItem final : public CurrencyBarItem {
public:
    CardBarItem(ProgressBar& bar, Image* picture) : CurrencyBarItem(bar.Text(), picture), fillImage(bar) {}

    void UpdateValue(bool runAnim) override { UpdateCard(runAnim); }
    void UpdateCard(bool runAnim);
    void SetSlider(int value, int maxValue);

    Ref<ProgressBar> fillImage;
};

/// A dark pill with a picture and an amount, which cannot be tapped. Its owner calls SetResourceType and UpdateValue.
CurrencyBarItem& AddCurrencyBar(Node& parent, std::string name);

/// The same as a progress bar with the picture on its left end.
CardBarItem& AddCardBar(Node& parent, std::string name, Vec2 size = {360, 44});

}  // namespace frellow
