/*
 * Builds the parts that the shop's rows share, so that packs and the free gold row line up. The
 * face takes the left of a row, and PlaceInShopRow puts the button, or the clock that replaces it,
 * at the right.
 */
#include "economy/shop/shop_row_item_ui.h"
#include "ui/kit/kit.h"

namespace frellow {

ShopRowFace BuildShopRowFace(Node& row) {
    // Measured from the row's middle, the text runs from -272 to 204; a button of 250 set 32 in
    // from the right end starts at 218.
    constexpr float kTextLeft = -272;
    constexpr float kTextWidth = 476;
    row.SetSize(kShopRowSize).Add<Image>("ui/tile");
    Image& icon = Kit::AddIcon(Kit::AddInset(row, "Picture", {}).Place({-388, 4}, Vec2(176)), "icons/gift", 160);

    Label& name = Kit::AddLabel(row, "Name", {}, Styles::kHeading.Aligned(Anchor::kLeft));
    name.GetNode().SetPivot(Anchor::kLeft).Place({kTextLeft, 42}, {kTextWidth, 70});
    Label& description = Kit::AddLabel(row, "Description", {}, Styles::kDetail.Aligned(Anchor::kTopLeft).Wrapped());
    description.GetNode().SetPivot(Anchor::kLeft).Place({kTextLeft, -42}, {kTextWidth, 88});
    return {icon, name, description};
}

void PlaceInShopRow(Node& control) {
    // The pivot is on the right as well, so the margin stays 32 whatever the control's width.
    control.SetPivot(Anchor::kRight).Place({-32, 2}, control.Size(), Anchor::kRight);
}

Label& AddShopRowClock(Node& row) {
    Node& panel = Kit::AddInset(row, "Waiting", kShopButtonSize);
    PlaceInShopRow(panel);
    Kit::AddIcon(panel, "icons/timer", 52).GetNode().SetOffset({-84, 0});
    Label& time = Kit::AddLabel(panel, "Time", {}, Styles::kHeading.Sized(40).With(&TextStyle::minScale, 0.5f));
    // Clears the icon, which covers 15 to 67 of the panel's width.
    time.GetNode().Stretch({.left = 72, .right = 14});
    return time;
}

// The special rows call this first, since they move or add to the parts made here.
void ShopRowItemUi::Build() {
    const ShopRowFace face = BuildShopRowFace(GetNode());
    icon_ = face.icon;
    nameText_ = face.name;
    descriptionText_ = face.description;

    shopBuyButton_ = AddBuyButton(GetNode(), "Buy", kShopButtonSize);
    PlaceInShopRow(shopBuyButton_->GetNode());
    percentValueText_ = Kit::AddTag(GetNode(), {});
}

}  // namespace frellow
