/*
 * Ties a button to the state of ad removal: it opens the offer when pressed, and both signals of
 * NoAdsController make it check again whether to be visible.
 */
#include "economy/no_ads/remove_ad_button.h"

#include "economy/no_ads/no_ads_controller.h"
#include "economy/no_ads/popup_no_ads.h"
#include "ui/kit/kit.h"
#include "ui/popups/top_canvas.h"

namespace frellow {

void RemoveAdButton::OnFirstFrame() {
    Kit::MakeButton(GetNode()).clicked.Connect(*this, [] { TopCanvas::Instance()->popupNoAds().Show(); });

    NoAdsController& noAds = *NoAdsController::Instance();
    noAds.onActiveNoAds.Connect(*this, &RemoveAdButton::CheckVisible);
    noAds.onDeActiveNoAds.Connect(*this, &RemoveAdButton::CheckVisible);
    // The signals report only changes, so the state at the start has to be read once here.
    CheckVisible();
}

void RemoveAdButton::CheckVisible() {
    GetNode().SetActive(!NoAdsController::IsNoAds());
}

Button& AddRemoveAdButton(Node& parent, float size) {
    Button& button = Kit::AddIconButton(parent, "RemoveAds", "icons/no_ads", {}, size);
    // The icon takes 80% of the button: 80 units for a size of 100.
    Kit::IconOf(button).GetNode().SetSize(Vec2(size * 0.8f));
    button.GetNode().Add<RemoveAdButton>();
    button.GetNode().Add<KeepClear>();
    return button;
}

}  // namespace frellow
