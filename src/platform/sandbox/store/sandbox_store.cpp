/*
 * Looks prices up in a table built once at construction, and answers purchases after the usual
 * sandbox response.
 */
#include "platform/sandbox/store/sandbox_store.h"

#include <nlohmann/json.hpp>

#include "engine/files/resources.h"

namespace frellow {

SandboxStore::SandboxStore() : SandboxService("store") {
    nlohmann::json prices = nlohmann::json::parse(Resources::Read("store/prices.json"));
    // Settings replace or add single entries: {"b": "$3"} over {"a": "$1", "b": "$2"} keeps "a".
    prices.update(Settings().value("prices", nlohmann::json::object()));
    for (const auto& [productId, text] : prices.items()) prices_[productId] = text.get<std::string>();
}

StoreProduct SandboxStore::Describe(std::string_view productId) const {
    const auto price = prices_.find(productId);
    // An unknown product gets an empty price text and can still be bought.
    return {std::string(productId), price == prices_.end() ? "" : price->second};
}

Task<StoreProduct> SandboxStore::Purchase(std::string productId) {
    // Told to fail, this throws before the purchase is recorded.
    co_await Respond("Purchase");
    const StoreProduct product = Describe(productId);
    Record("purchase", {{"product", product.id}, {"price", product.priceText}});
    co_return product;
}

}  // namespace frellow
