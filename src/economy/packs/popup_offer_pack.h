#pragma once

#include "foundation/records/shop_pack_id.h"
#include "ui/popups/base_popup.h"

namespace frellow {

/// Sells one pack of the catalogue outside the shop.
class PopupOfferPack : public BasePopup {
public:
    using BasePopup::Show;
    void Show(ShopPackId pack);
    void Hide() override;

    /// `action` runs once, at the next hide. An empty one changes nothing.
    void OnHideRegister(Action action);

protected:
    /// Grants and shows the pack.
    virtual void OnBuySuccess();

private:
    void Build() override;
    void RefreshTexts();
    void ShowIcon();
    void Buy();

    ShopPackId packId_ = ShopPackId::None;
    Action onNextHide_;

    Ref<Label> textTitle_;
    Ref<Label> textDescription_;
    Ref<Label> textPrice_;
    Ref<Node> iconContain_;
};

}  // namespace frellow
