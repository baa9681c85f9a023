/*
 * Carries a popup through a showing: Show activates the node and reports the display, OnEnable
 * springs the panel open, and Hide reports a close if nothing else was reported, runs the hide
 * actions and deactivates the node. Two flags that Show sets afresh tie the reports to one
 * showing.
 */
#include "ui/popups/base_popup.h"

#include "engine/core/run_local.h"
#include "engine/ui/pointer.h"
#include "ui/host.h"

namespace frellow {
namespace {

constexpr float kOpeningSeconds = 0.5f;

}  // namespace

void BasePopup::Show() {
    GetNode().SetActive(true).BringToFront();
    hasTrackedInteraction_ = false;
    analyticsShowActive_ = true;
    Use<UiHost>().TrackPopupDisplayed(*this, GetPopupAnalyticsName(), GetPopupAnalyticsType());
}

void BasePopup::Hide() {
    if (analyticsShowActive_ && !hasTrackedInteraction_) TrackPopupInteraction(PopupAction::kClosed);
    // A second Hide without a Show between reports no other close, though the hide actions run
    // again.
    analyticsShowActive_ = false;
    onHide_.Emit();
    GetNode().SetActive(false);
}

void BasePopup::TrackPopupInteraction(std::string_view action, std::string_view popupName) {
    hasTrackedInteraction_ = true;
    const std::string name = popupName.empty() ? GetPopupAnalyticsName() : std::string(popupName);
    Use<UiHost>().TrackPopupInteraction(*this, action, name, GetPopupAnalyticsType());
}

void BasePopup::SetPopupAnalyticsOverride(std::string name, std::string type) {
    analyticsPopupNameOverride_ = std::move(name);
    analyticsPopupTypeOverride_ = std::move(type);
}

std::string BasePopup::GetPopupAnalyticsName() const {
    return analyticsPopupNameOverride_.empty() ? Use<UiHost>().DefaultPopupName(*this) : analyticsPopupNameOverride_;
}

Kit::Frame BasePopup::BuildPanel(Phrase title, float width) {
    Kit::AddBackdrop(GetNode());
    const Kit::Frame panel = Kit::AddPanel(GetNode(), std::move(title), width);
    panel.close.clicked.Connect(*this, &BasePopup::Hide);
    // These two settings make OnEnable animate the panel. BuildPage leaves them alone, so a page
    // appears at full size.
    scaleContent = panel.body;
    useAnim = true;
    return panel;
}

Kit::Frame BasePopup::BuildPage(Phrase title, std::string_view background) {
    const Kit::Frame page = Kit::AddPage(GetNode(), std::move(title), background);
    page.close.clicked.Connect(*this, &BasePopup::Hide);
    return page;
}

void BasePopup::OnEnable() {
    if (!useAnim || !scaleContent) return;
    // If the popup is shown again in mid-spring, the earlier tween would compete for the same
    // scale, and its end could lift the guard too soon.
    scaleTween_.Kill();
    scaleTween_ = SpringOpen(*scaleContent).OnComplete(*this, [this] { GuardOpening(false); });
    GuardOpening(!Pointer::IsClicking());
}

void BasePopup::GuardOpening(bool guarded) {
    // Made when first needed and then kept, so a popup that has only been opened by taps has no
    // guard.
    if (!openingGuard_ && guarded)
        openingGuard_ = Kit::AddBackdrop(GetNode(), kClear).GetNode().SetName("Opening guard");
    if (!openingGuard_) return;
    openingGuard_->SetActive(guarded);
    // The guard has to lie over the panel to catch the taps meant for its buttons.
    if (guarded) openingGuard_->BringToFront();
}

Tween SpringOpen(Node& content) {
    // OutBack carries the scale a little past 1 before it settles there.
    return TweenScale(content.SetScale(0), 1, kOpeningSeconds).Ease(OutBack).RealTime();
}

}  // namespace frellow
