/*
 * Offers a ticket or an ad through a single button. The first frame settles the currency, and with
 * it the icon and the gloss. A tap then hands that currency to the listener, at once for an ad and
 * after the tear-off animation for a ticket. Nothing is paid here.
 */
#include "economy/payment/multi_button.h"

#include "economy/payment/button_ad_ticket.h"
#include "foundation/records/item_type.h"
#include "foundation/save/save_controller.h"
#include "services/ads/ad_helper.h"
#include "ui/kit/kit.h"

namespace frellow {

using Currency = PriceInfo::Currency;

void MultiButton::Build() {
    button = Kit::MakeButton(GetNode());
    button->clicked.Connect(*this, &MultiButton::OnClick);
    adsIcon = Kit::IconOf(*button).GetNode();
    // The ticket takes its width from the ad icon, so adsIcon must be set first.
    spine = AnimateTicket(Kit::AddIcon(GetNode(), "icons/ticket", adsIcon->Size().x).GetNode().SetSiblingIndex(1));
}

void MultiButton::OnFirstFrame() {
    const bool byTicket = SaveController::Instance()->GetItem(ItemType::AdsTicket) > 0 && AdHelper::CanShowAdsTicket();
    currency_ = byTicket ? Currency::adsTicket : Currency::ads;
    spine->GetNode().SetActive(byTicket);
    adsIcon->SetActive(!byTicket);
    Kit::SetGloss(*button, byTicket ? Kit::Gloss::Purple : Kit::Gloss::Blue);
}

void MultiButton::AddListener(std::function<void(Currency)> action) {
    if (action) onClickAction_.Replace(*this, std::move(action));
}

void MultiButton::OnClick() {
    if (currency_ == Currency::ads) return onClickAction_.Emit(currency_);
    // Taps during the animation are ignored, so one ticket tap reaches the listener once.
    if (pendingTicket_.IsRunning()) return;

    spine->SetTrigger(ButtonAdTicket::AnimationName);
    pendingTicket_ = After(ButtonAdTicket::kAnimationSeconds, [this] {
        spine->SetTrigger(ButtonAdTicket::IdleName);
        onClickAction_.Emit(currency_);
    });
}

MultiButton& AddMultiButton(Node& parent, std::string name, Phrase text) {
    Button& button = Kit::AddButton(parent, std::move(name), std::move(text), {Kit::Gloss::Blue, "icons/ad_white"});
    return button.GetNode().Add<MultiButton>();
}

}  // namespace frellow
