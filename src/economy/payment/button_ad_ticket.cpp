/*
 * Runs the ticket button: whether it is offered, what a tap does, and how its picture moves. A tap
 * without a ticket goes to the shop. With one, the tear-off animation plays and the listener fires
 * either at once or when the animation ends, as `implement_` says. The count of tickets is only
 * read here, so the listener has to see to the spending.
 */
#include "economy/payment/button_ad_ticket.h"

#include "economy/shop/popup_shop.h"
#include "foundation/records/item_type.h"
#include "foundation/records/shop_pack_id.h"
#include "foundation/save/save_controller.h"
#include "services/ads/ad_helper.h"
#include "services/analytics/popup_analytics_service.h"
#include "ui/kit/kit.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

bool HoldsTicket() {
    return SaveController::Instance()->GetItem(ItemType::AdsTicket) > 0;
}

}  // namespace

void ButtonAdTicket::Build() {
    button = Kit::MakeButton(GetNode());
    button->clicked.Connect(*this, &ButtonAdTicket::OnClick);
    spine = AnimateTicket(Kit::IconOf(*button).GetNode());
}

void ButtonAdTicket::Init() {
    GetNode().SetActive(AdHelper::CanShowAdsTicket() && (!automationHide || HoldsTicket()));
    spine->SetTrigger(IdleName);
}

void ButtonAdTicket::AddListener(Action action, bool implement) {
    onClickAction_.Replace(*this, std::move(action));
    implement_ = implement;
}

void ButtonAdTicket::OnClick() {
    if (!HoldsTicket()) return LeadToShop();

    spine->SetTrigger(AnimationName);
    // The timing is fixed at the tap, so a listener added during the animation cannot make this
    // tap fire twice or not at all.
    After(kAnimationSeconds, [this, actsNow = !implement_] {
        spine->SetTrigger(IdleName);
        if (actsNow) onClickAction_.Emit();
    });
    if (implement_) onClickAction_.Emit();
}

void ButtonAdTicket::LeadToShop() const {
    // Without a set Popup, the nearest popup above the button is named in the analytics, but only
    // a set Popup is hidden.
    const BasePopup* owner = Popup ? Popup.Get() : GetNode().GetInParents<BasePopup>();
    PopupAnalyticsService::LogShopRedirectFromPopup(owner, "skip_tickets_counter_level");
    TopCanvas::Instance()->popupShop().ShowTo(ShopPackId::huge_skip_bundle);
    if (Popup) Popup->Hide();
}

ButtonAdTicket& AddTicketButton(Node& parent, std::string name, Phrase text, Vec2 size) {
    // Read before `text` is moved from. A button without words hides its label.
    const bool hasText = static_cast<bool>(text);
    Button& button =
        Kit::AddButton(parent, std::move(name), std::move(text), {Kit::Gloss::Purple, "icons/ticket_white", size});
    Kit::LabelOf(button).GetNode().SetActive(hasText);
    return button.GetNode().Add<ButtonAdTicket>();
}

Animator& AnimateTicket(Node& ticket) {
    constexpr float kEnd = ButtonAdTicket::kAnimationSeconds;
    constexpr float kSwaySeconds = 2.4f;

    auto& animator = ticket.Add<Animator>();
    // The sway ends at -5 degrees, where it began, so a repeat shows no jump. The scale key of 1
    // brings the picture back after the other clip has shrunk it to 0.
    animator.AddClip(ButtonAdTicket::IdleName,
                     Clip(kSwaySeconds, true)
                         .Scale(ticket, {{0, Vec3(1)}})
                         .Angle(ticket, {{0, -5}, {kSwaySeconds / 2, 5, InOutSine}, {kSwaySeconds, -5, InOutSine}}));
    animator.AddClip(
        ButtonAdTicket::AnimationName,
        Clip(kEnd)
            .Scale(ticket, {{0, Vec3(1)}, {0.25f, Vec3(1.7f), OutBack}, {0.8f, Vec3(1.7f)}, {kEnd, Vec3(0), InBack}})
            .Angle(ticket, {{0, 0}, {0.35f, 16}, {0.5f, -16}, {0.65f, 16}, {0.8f, 0}, {kEnd, -360, InQuad}}));
    return animator;
}

}  // namespace frellow
