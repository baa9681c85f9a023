/*
 * Holds back app-open ads from the tap on an offer's link until shortly after the player returns,
 * or for a few seconds if the player never leaves.
 */
#include "offers/game/driver/offer_link_guard.h"

#include "services/ads/app_lovin_manager.h"

namespace frellow {
namespace {

constexpr char kAppOpenSuppressionOwner[] = "external_offers_cta";
/// For a link that never takes the player away.
constexpr float kSafetyTimeoutSeconds = 5;
constexpr float kReleaseDelaySeconds = 2;

}  // namespace

void OfferLinkGuard::OnLinkTapped() {
    offerCtaOpened_ = true;
    leftAppAfterOfferCta_ = false;
    AppLovinManager::AcquireAppOpenAdSuppression(kAppOpenSuppressionOwner);
    ResetAfter(kSafetyTimeoutSeconds);
}

void OfferLinkGuard::OnFocus(bool focused) {
    if (!offerCtaOpened_) return;
    if (!focused) {
        leftAppAfterOfferCta_ = true;
        // No timer runs while the player is away, so the suppression lasts however long that
        // takes.
        release_.Kill();
    } else if (leftAppAfterOfferCta_) {
        ResetAfter(kReleaseDelaySeconds);
    }
}

void OfferLinkGuard::ResetAfter(float seconds) {
    // Keeps one timer at a time; an older one would release the suppression too early.
    release_.Kill();
    release_ = AfterRealTime(seconds, [this] { ResetAppOpenSuppression(); });
}

void OfferLinkGuard::ResetAppOpenSuppression() {
    offerCtaOpened_ = leftAppAfterOfferCta_ = false;
    AppLovinManager::ReleaseAppOpenAdSuppression(kAppOpenSuppressionOwner);
}

}  // namespace frellow
