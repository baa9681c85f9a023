#pragma once

#include <functional>
#include <string>

#include "foundation/records/price_info.h"
#include "solitaire/host.h"
#include "ui/popups/base_popup.h"

namespace frellow {

/// Which picture the buy-booster popup shows.
FRELLOW_ENUM(TypeSelect, BuyBoosterHint, BuyBoosterUndo, BuyBoosterShuffle, PullA, PullK);

/// One offer of the buy-booster popup.
struct BoosterData {
    std::string titleKey;
    /// Empty for no description.
    std::string descriptionKey;
    TypeSelect typeSelect = TypeSelect::BuyBoosterHint;
    /// Takes the place of that picture, for a booster that has none among them.
    Sprite icon;

    /// Hears how the player chose to pay. The popup is gone before any ad has ended.
    std::function<void(PriceInfo::Currency)> onClickBuyAds;
    Action onCloseWithOutBuy;
};

/// Offers one booster, or one pulled card, for an ad or a ticket.
class PopupBuyBooster final : public BasePopup {
public:
    using BasePopup::Show;
    void Show(BoosterData data);
    void Show(const Solitaire::PullOffer& offer);

    void HideFromCloseButton();

private:
    void Build() override;
    void ShowIcon();
    void Pay(PriceInfo::Currency currency);

    BoosterData data_;
    Ref<Label> textTitle_;
    Ref<Label> textDescription_;
    Ref<Node> iconContain_;
};

}  // namespace frellow
