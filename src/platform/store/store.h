#pragma once

#include <string>
#include <string_view>

#include "engine/async/task.h"

namespace frellow {

/// One product, as the store describes it.
struct StoreProduct {
    std::string id;
    /// In the player's currency, as in "$1.99". Empty when the store names no price.
    std::string priceText;
};

/// The store that sells the game's products for money.
class Store {
public:
    virtual ~Store() = default;

    virtual StoreProduct Describe(std::string_view productId) const = 0;

    /// Done once the player has paid. It fails when the player backs out or the store refuses.
    virtual Task<StoreProduct> Purchase(std::string productId) = 0;

    /// False for a store that only pretends.
    virtual bool ChargesMoney() const = 0;
};

}  // namespace frellow
