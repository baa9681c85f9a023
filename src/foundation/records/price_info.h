#pragma once

#include <string_view>

#include "engine/core/enum_names.h"

namespace frellow {

/// What something costs, and in what.
struct PriceInfo {
    /// `ads` is one rewarded ad, and `iap` a purchase in the store.
    FRELLOW_MEMBER_ENUM(Currency, none = -1, gem, ads, free, iap, gold, adsTicket, stamina);

    Currency currency = Currency::gem;
    int price = 0;

    void InitData(Currency newCurrency, int newPrice, std::string_view /*productId*/) {
        *this = {newCurrency, newPrice};
    }
    bool operator==(const PriceInfo&) const = default;
};

}  // namespace frellow
