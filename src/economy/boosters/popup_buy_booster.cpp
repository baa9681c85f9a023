/*
 * Fills the buy popup from one offer and reports the player's answer through that offer's
 * callbacks. Pay and HideFromCloseButton are the two exits, and just one callback runs in each.
 */
#include "economy/boosters/popup_buy_booster.h"

#include "ui/kit/kit.h"

namespace frellow {

void PopupBuyBooster::Show(BoosterData data) {
    // Stored first, because ShowIcon and the later callbacks all read the offer from here.
    data_ = std::move(data);
    Show();
    Kit::SetText(*textTitle_, data_.titleKey);
    Kit::SetText(*textDescription_, data_.descriptionKey);
    textDescription_->GetNode().SetActive(!data_.descriptionKey.empty());
    ShowIcon();
}

// Recasts a pulled card as an ordinary offer. Its icon stays empty, so ShowIcon uses the card's
// picture.
void PopupBuyBooster::Show(const Solitaire::PullOffer& offer) {
    Show({.titleKey = offer.titleKey,
          .descriptionKey = offer.descriptionKey,
          .typeSelect = offer.kind == Solitaire::PullOffer::Kind::PullA ? TypeSelect::PullA : TypeSelect::PullK,
          .onClickBuyAds = offer.onBuy,
          .onCloseWithOutBuy = offer.onCloseWithOutBuy});
}

void PopupBuyBooster::Pay(PriceInfo::Currency currency) {
    TrackPopupInteraction(PopupAction::kClicked);
    // Calling an empty std::function would throw, so an offer may leave this out.
    if (data_.onClickBuyAds) data_.onClickBuyAds(currency);
    Hide();
}

void PopupBuyBooster::HideFromCloseButton() {
    TrackPopupInteraction(PopupAction::kClosed);
    Hide();
    if (data_.onCloseWithOutBuy) data_.onCloseWithOutBuy();
}

}  // namespace frellow
