#pragma once

#include <functional>

#include "economy/skins/ace_card_preview_ui.h"
#include "foundation/records/ace_card_type.h"
#include "foundation/records/price_info.h"
#include "ui/popups/base_popup.h"

namespace frellow {

/// One offer of the unlock popup.
struct SkinData {
    AceCardType cardType = AceCardType::None;
    /// Hears how the player chose to pay. The popup is gone before any ad has ended.
    std::function<void(PriceInfo::Currency)> onClickAction;
};

/// Offers a set from the picker for an ad or a ticket.
class PopupUnlockSkin final : public BasePopup {
public:
    using BasePopup::Show;
    void Show(SkinData data);

private:
    void Build() override;
    void Pay(PriceInfo::Currency currency);

    SkinData data_;
    Ref<AceCardPreviewUi> icon_;
};

}  // namespace frellow
