#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace frellow {

class BasePopup;

/// Where a purchase was made.
struct IAPPurchaseContext {
    static constexpr char SourceShop[] = "shop";
    static constexpr char SourcePopup[] = "pop_up";

    static IAPPurchaseContext Shop() { return {}; }
    /// The popup may be null, and an empty name stands for that of its class.
    static IAPPurchaseContext FromPopup(BasePopup* popup, std::string_view popupName = {});

    std::string Source = SourceShop;
    std::string PopupName;
    Ref<BasePopup> Popup;
};

}  // namespace frellow
