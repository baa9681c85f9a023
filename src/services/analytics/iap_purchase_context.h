#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace frellow {

class BasePopup;

/// Where a purchase was made.
struct IAPPurchaseContext {
    static constexpr char kFromShop[] = "shop";
    static constexpr char kFromPopup[] = "pop_up";

    std::string Source;
    std::string PopupName;
    /// May be absent.
    Ref<BasePopup> Popup;
};

}  // namespace frellow
