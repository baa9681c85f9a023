#pragma once

#include <string_view>

#include "economy/boosters/booster_tutorial.h"
#include "engine/graphics/label.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "foundation/records/item_type.h"
#include "foundation/records/price_info.h"

namespace frellow {

/// The button of one booster at the card table. A tap uses one; when none is left it sells one, for gold or else for
/// an ad or a ticket. It builds its own look, and its node must be a button of the kit: see AddBoosterButton.
class BoosterButton : public Component {
public:
    explicit BoosterButton(BoosterType type) : boosterType(type) {}

    /// Empty for a booster that has no such title.
    static std::string_view GetTitleBundleKey(BoosterType booster);

    virtual void OnClick();
    /// Spends one, unless the table refuses it.
    virtual void UseBooster();
    void UseBoosterWhenEmpty() const;

    /// Shows the count, or else the price or the ad mark.
    virtual void CheckStatus();
    void DoJellyEffect();
    /// Never changes a Restart button.
    void SetInteractable(bool interactable);

    int GetGoldPrice() const;
    bool IsEnoughGoldToBuy() const;

    const BoosterType boosterType;
    /// It only counts, and never sells.
    bool onlyShowRemain = false;
    /// When gold is short it leads to the shop instead of offering an ad.
    bool notUseAds = false;
    /// The table switches this button on and off every frame, so a second opinion would only make it flicker.
    bool isKeptByTable = false;

    Ref<Button> buttonComponent;
    Ref<Node> adIcon;
    Ref<Node> priceObject;
    Ref<Node> remainObject;
    Ref<Label> remainText;
    Ref<Label> priceText;
    /// Where the gold flies; its own node unless one is set.
    Ref<Node> coinAttractor;

    Signal<> onUse;
    Signal<> onBuy;

protected:
    void Build() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;

private:
    int Remaining() const;
    void OnChange(ItemType type, int amount);
    void RefreshInteractable();
    void OnAnimationsChanged(bool areAtRest);
    void CheckShowTutorial();

    bool RunBooster() const;
    void Sell();
    void BuyWithGold();
    void OfferForAd();
    void WinByAd(PriceInfo::Currency currency);
    void GrantOne();
    void Report(std::string_view eventName) const;

    Ref<BoosterTutorial> uiTutorial_;
};

/// The undo booster's button.
class UndoButton final : public BoosterButton {
public:
    UndoButton() : BoosterButton(BoosterType::Undo) {}
};

/// A button whose booster has no effect yet.
class SkipLevelButton final : public BoosterButton {
public:
    using BoosterButton::BoosterButton;
    void UseBooster() override {}
};

/// A finished button, named after its booster.
BoosterButton& AddBoosterButton(Node& parent, BoosterType booster, bool hasCaption = true);

}  // namespace frellow
