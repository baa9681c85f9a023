#pragma once

#include <functional>
#include <string>

#include "economy/catalogue/shop_data.h"
#include "economy/payment/shop_buy_button.h"
#include "engine/animation/tween.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "foundation/records/price_info.h"

namespace frellow {

inline constexpr Vec2 kShopRowSize{1000, 220};
inline constexpr Vec2 kShopButtonSize{250, 124};

/// The parts that every row of the shop has, for the builder that made them.
struct ShopRowFace {
    Image& icon;
    Label& name;
    Label& description;
};

/// Makes `row` a tile with a picture and two lines of text.
ShopRowFace BuildShopRowFace(Node& row);
/// Moves a child of a row to its right end.
void PlaceInShopRow(Node& control);
/// Stands in for a row's button while the player waits. Gives the time; the whole clock is its node's parent.
Label& AddShopRowClock(Node& row);

/// One pack with its price. Paying grants the pack and shows it. Its button is named "Buy_" and the pack.
class ShopRowItemUi : public Component {
public:
    using BoughtAction = std::function<void(const ShopItemData&)>;

    virtual void Load(const ShopItemData& item, BoughtAction onBuySuccess);
    virtual void RefreshLocalized();

    /// Takes the price, in whatever currency it is.
    void OnCanBuy(PriceInfo price);
    virtual void OnBuySuccess();

    const ShopItemData& Item() const { return shopItemData_; }

    /// What stands around the number on the badge.
    std::string prefixValue = "+";
    std::string afterFixValue = "%";

protected:
    void Build() override;
    void ReportBought() const;

    Ref<ShopBuyButton> shopBuyButton_;
    Ref<Image> icon_;
    Ref<Label> nameText_;
    Ref<Label> descriptionText_;

private:
    void BuyInStore();

    ShopItemData shopItemData_;
    BoughtAction onBuySuccess_;
    Ref<Label> percentValueText_;
};

/// A row that grows into its place.
template <class Row>
Row& AddShopRow(Node& holder) {
    constexpr float kGrowSeconds = 0.3f;
    Row& row = holder.Spawn<Row>("Row");
    TweenScale(row.GetNode().SetScale(0), 1, kGrowSeconds);
    return row;
}

}  // namespace frellow
