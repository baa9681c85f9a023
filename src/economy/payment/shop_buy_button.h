#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "foundation/records/price_info.h"
#include "ui/theme.h"

namespace frellow {

/// The label of a price: an amount with its currency's picture, or the store's own text.
class CurrencyCostItemUI final : public Component {
public:
    CurrencyCostItemUI(Label& text, Image& picture) : priceText(text), icon(picture) {}

    void Load(const PriceInfo& price, std::string_view productId);
    void Hide() { GetNode().SetActive(false); }

    Ref<Label> priceText;
    /// Gold, until a price says otherwise.
    Ref<Image> icon;
    std::string prefix;
};

/// A button that shows a price and hands it on when tapped.
class ShopBuyButton final : public Component {
public:
    using BuyAction = std::function<void(PriceInfo)>;

    /// Only a price in `iap` needs the product.
    void Load(const PriceInfo& price, BuyAction onBuy, std::string_view productId = {});

    Ref<Button> buttonComponent;
    PriceInfo priceInfo;
    Ref<CurrencyCostItemUI> priceItemUi;

private:
    void Build() override;

    Ref<Node> freeZone_;
    Ref<Node> adsZone_;
    Ref<Node> currencyZone_;
};

ShopBuyButton& AddBuyButton(Node& parent, std::string name, Vec2 size = Metrics::kHalfButton);

}  // namespace frellow
