/*
 * Builds a price button with three faces, for free, for an ad and for an amount, and shows one at
 * a time. Load stores the price, replaces the tap handler, picks the face and lets
 * CurrencyCostItemUI write the amount. The faces are made once in Build, so a button can be loaded
 * again with another price.
 */
#include "economy/payment/shop_buy_button.h"

#include "economy/catalogue/resource_controller.h"
#include "economy/shop/iap_controller.h"
#include "engine/core/log.h"
#include "engine/files/files.h"
#include "foundation/core/fb_utils.h"
#include "foundation/records/item_type.h"
#include "ui/kit/kit.h"

namespace frellow {
namespace {

using Currency = PriceInfo::Currency;

/// One face of a price button, laid out and lettered like the button itself.
struct Zone {
    Node& node;
    Image& icon;
    Label& text;
};

Zone AddZone(const Button& button, std::string name, std::string_view icon, Phrase text, Color rim) {
    Node& face = button.GetNode();
    const Label& model = Kit::LabelOf(button);

    // Each face covers the whole button and is left out of its layout, so the faces overlap
    // instead of lining up. They start inactive until Load picks one.
    Node& zone = face.AddChild(std::move(name)).Stretch().SetActive(false);
    zone.Add<LayoutElement>().ignoreLayout = true;
    // The button must have a StackLayout, because its axis, spacing and padding are copied to the
    // face.
    const StackLayout& row = *face.Get<StackLayout>();
    zone.Add<StackLayout>(row.axis, row.spacing).padding = row.padding;

    Image& picture = Kit::AddIcon(zone, icon, Kit::IconOf(button).GetNode().Size().x);
    picture.GetNode().SetActive(!icon.empty());
    const TextStyle style = model.Style().With(&TextStyle::outlineColor, rim);
    return {zone, picture, Kit::AddLabel(zone, "Price", std::move(text), style, {0, model.GetNode().Size().y})};
}

}  // namespace

void CurrencyCostItemUI::Load(const PriceInfo& price, std::string_view productId) {
    // Written for each currency first. A store price then replaces it, without the prefix.
    priceText->SetText(prefix + FBUtils::convertMoneyToLocalLocale(price.price));
    icon->GetNode().SetActive(price.currency != Currency::iap);

    if (price.currency == Currency::iap && productId.empty()) {
        Log::Error("cant find packid: {}", productId);
    } else if (price.currency == Currency::iap) {
        priceText->SetText(IAPController::GetIapPackPriceString(productId));
    } else if (price.currency == Currency::gem) {
        // If the catalogue has no gem picture, the icon stays as it was.
        if (const auto* gem = ResourceController::Instance()->GetRewardSpriteData(ItemType::Gem))
            icon->sprite = gem->icon;
    }
}

void ShopBuyButton::Build() {
    buttonComponent = Kit::MakeButton(GetNode());
    freeZone_ = AddZone(*buttonComponent, "FreeZone", {}, "free", Palette::kGreenRim).node;
    adsZone_ = AddZone(*buttonComponent, "AdsZone", "icons/ad_white", "free", Palette::kBlueRim).node;

    const Zone currency = AddZone(*buttonComponent, "CurrencyZone", "icons/gold", {}, Palette::kGreenRim);
    currencyZone_ = currency.node;
    priceItemUi = currency.node.Add<CurrencyCostItemUI>(currency.text, currency.icon);
    // The button's own label served as the model for the faces, which are now lettered in its
    // place.
    Kit::LabelOf(*buttonComponent).GetNode().SetActive(false);
}

void ShopBuyButton::Load(const PriceInfo& price, BuyAction onBuy, std::string_view productId) {
    priceInfo = price;
    // Replace keeps a single handler, so loading twice does not make one tap buy twice. The
    // handler reads priceInfo at the tap.
    buttonComponent->clicked.Replace(*this, [this, onBuy = std::move(onBuy)] {
        if (onBuy) onBuy(priceInfo);
    });

    const bool isFree = price.currency == Currency::free;
    const bool isAd = price.currency == Currency::ads;
    freeZone_->SetActive(isFree);
    adsZone_->SetActive(isAd);
    // A price of 30 gems is neither free nor an ad, so it gets this face and the green gloss.
    currencyZone_->SetActive(!isFree && !isAd);
    Kit::SetGloss(*buttonComponent, isAd ? Kit::Gloss::Blue : Kit::Gloss::Green);
    priceItemUi->Load(price, productId);
}

ShopBuyButton& AddBuyButton(Node& parent, std::string name, Vec2 size) {
    return Kit::AddButton(parent, std::move(name), {}, {.size = size}).GetNode().Add<ShopBuyButton>();
}

}  // namespace frellow
