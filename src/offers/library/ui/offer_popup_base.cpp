/*
 * Runs a popup through Closed, Opening, Opened and Closing. Open and Close start a transition,
 * whose routine moves alpha and scale each frame until CompleteTransition settles the final look.
 * Either call may interrupt the other, and a call that changes nothing raises no event.
 */
#include "offers/library/ui/offer_popup_base.h"

namespace frellow::Talvex::ExternalOffers::UI {
namespace {

constexpr float kScaleFrom = 0.5f;

Vec3 ScaleWhen(bool visible) {
    return Vec3(visible ? 1 : kScaleFrom);
}

float AlphaWhen(bool visible) {
    return visible ? 1 : 0;
}

}  // namespace

void OfferPopupBase::Open() {
    if (IsShown()) return;
    GetNode().SetActive(true);
    // Only a closed popup starts from the small scale. One caught while closing grows back from
    // its present size, without a jump.
    if (state_ == OfferPopupState::Closed) ScalePanel(ScaleWhen(false));
    OnOpen();
    StartCloseButtonReveal();
    StartTransition(true);
    Opened.Emit(*this);
}

void OfferPopupBase::Close(bool instant) {
    if (!IsShown()) return;
    OnClose();
    // Otherwise a delay still running could bring the button back during the fade-out.
    closeButtonReveal_.Stop();
    if (instant) {
        transition_.Stop();
        CompleteTransition(false);
    } else {
        StartTransition(false);
    }
    Closed.Emit(*this);
}

void OfferPopupBase::OnDisable() {
    transition_.Stop();
    // The routine was stopped midway, so the popup jumps to the end it was heading for: Opening
    // becomes Opened, Closing becomes Closed.
    if (state_ == OfferPopupState::Opening || state_ == OfferPopupState::Closing) Settle(IsShown());
}

void OfferPopupBase::StartCloseButtonReveal() {
    closeButtonReveal_.Stop();
    const bool waits = closeButtonDelay_ > 0 && IsRunning();
    SetCloseButtonShown(!waits);
    if (waits) closeButtonReveal_ = Start(RevealCloseButton());
}

Routine OfferPopupBase::RevealCloseButton() {
    co_await RealSeconds(closeButtonDelay_);
    SetCloseButtonShown(true);
}

void OfferPopupBase::StartTransition(bool visible) {
    transition_.Stop();
    state_ = visible ? OfferPopupState::Opening : OfferPopupState::Closing;
    // RunTransition relies on this test, as it uses the fade group unchecked and divides by the
    // duration.
    if (!look_.canvasGroup || look_.animationDuration <= 0 || !IsRunning()) return CompleteTransition(visible);
    SetTouchable(visible);
    transition_ = Start(RunTransition(visible));
}

Routine OfferPopupBase::RunTransition(bool visible) {
    const float fromAlpha = look_.canvasGroup->alpha;
    const Vec3 fromScale = look_.panel ? look_.panel->Scale() : Vec3(1);
    // With a duration of 0.25, an opening from Closed has progress 0.4 after 0.1 seconds: alpha
    // 0.4 and scale 0.7. The loop ends before writing progress 1, so CompleteTransition sets the
    // exact end values.
    for (float elapsed = 0; elapsed < look_.animationDuration; elapsed += Time::RealDelta()) {
        const float progress = elapsed / look_.animationDuration;
        look_.canvasGroup->alpha = Lerp(fromAlpha, AlphaWhen(visible), progress);
        ScalePanel(Lerp(fromScale, ScaleWhen(visible), progress));
        co_await NextFrame();
    }
    CompleteTransition(visible);
}

void OfferPopupBase::CompleteTransition(bool visible) {
    // Settles first, so that OnDisable finds the state Closed and has nothing left to finish.
    Settle(visible);
    if (!visible) GetNode().SetActive(false);
}

void OfferPopupBase::Settle(bool visible) {
    state_ = visible ? OfferPopupState::Opened : OfferPopupState::Closed;
    ApplyVisibility(visible);
}

void OfferPopupBase::ApplyVisibility(bool visible) {
    // Even without a fade group, or a panel that Open has shrunk would stay small.
    ScalePanel(ScaleWhen(visible));
    if (!look_.canvasGroup) return;
    look_.canvasGroup->alpha = AlphaWhen(visible);
    SetTouchable(visible);
}

// Needs a fade group; both callers check for it.
void OfferPopupBase::SetTouchable(bool touchable) {
    look_.canvasGroup->interactable = touchable;
    look_.canvasGroup->blocksRaycasts = touchable;
}

void OfferPopupBase::ScalePanel(Vec3 scale) {
    if (look_.scaleAnimation && look_.panel) look_.panel->SetScale(scale);
}

}  // namespace frellow::Talvex::ExternalOffers::UI
