/*
 * Keeps two banner units and swaps them every six seconds, loading the hidden one afresh while the
 * other shows. With header bidding set up, the banners are created when a bid answers, and
 * otherwise at once. The timer counts down in OnFrame and starts again with each swap.
 */
#include "engine/graphics/screen.h"
#include "platform/ads/header_bidding.h"
#include "services/ads/app_lovin_manager.h"

namespace frellow {
namespace {

constexpr float REFRESH_INTERVAL = 6;
constexpr Vec2 kBannerPoints{320, 50};

}  // namespace

void AppLovinManager::InitializeBanners() {
    // InitializeFormats has made sure of at least two units, so this only drops extras, and
    // Advance then alternates between the two.
    BannerIds.resize(kBannerUnits);
    Use<AdMediation>().Events(AdFormat::Banner).loaded.Connect(*this, [this](const AdInfo&) {
        OnBannerAdLoaded.Emit();
    });
    ReportRevenueOf(AdFormat::Banner, "OnBannerAdRevenuePaidEvent");

    if (AmazonAds_AppID.empty() || AmazonAds_BannerIds.empty()) return LoadBanner();
    for (std::size_t index = 0; index < std::min(AmazonAds_BannerIds.size(), kBannerUnits); ++index) {
        RequestBid(AmazonAds_BannerIds[index], BannerIds[index]);
    }
}

// The unit's id is copied because the answer may come later. A failed bid is passed on as an error
// and still leads to LoadBanner, so banners do not depend on a bid's success.
void AppLovinManager::RequestBid(const std::string& slotId, const std::string& unitId) {
    Use<HeaderBidding>().RequestBanner(slotId, kBannerPoints).Then(*this, [this, unitId](const Task<std::string>& bid) {
        if (bid.IsFailed()) {
            Use<AdMediation>().SetBannerExtra(unitId, "amazon_ad_error", bid.Error());
        } else {
            Use<AdMediation>().SetBannerExtra(unitId, "amazon_ad_response", bid.Result());
        }
        LoadBanner();
    });
}

void AppLovinManager::LoadBanner() {
    // A bid may answer after the ads have been removed, and no banner must come back then.
    if (disableForceAds) return;
    for (const std::string& unitId : BannerIds) Use<AdMediation>().CreateBanner(unitId, kWhite.WithAlpha(0));
    // A late second bid comes here after a swap, and must not leave the second unit up beside the first.
    if (currentBannerIndex != 0) SwitchBanner();
    _timeUntilNextRefresh = REFRESH_INTERVAL;
}

// At 0 or below no swap is pending, which holds until LoadBanner sets the timer.
void AppLovinManager::TickBanner() {
    if (_timeUntilNextRefresh <= 0) return;
    _timeUntilNextRefresh -= Time::Delta();
    if (_timeUntilNextRefresh <= 0) SwitchBanner();
}

void AppLovinManager::SwitchBanner() {
    // A copy, because Advance overwrites the string that Current refers to, and the old unit is
    // still needed for the load.
    const std::string hidden = banners_.Current();
    Use<AdMediation>().HideBanner(hidden);
    banners_.Advance();
    banners_.Show();
    Use<AdMediation>().Load(AdFormat::Banner, hidden);
    _timeUntilNextRefresh = REFRESH_INTERVAL;
}

void AppLovinManager::ShowBannerAd() {
    if (!Instance()->disableForceAds) Instance()->banners_.Show();
}

void AppLovinManager::HideBannerAd() {
    if (Instance()->disableForceAds) return;
    for (const std::string& unitId : Instance()->BannerIds) Use<AdMediation>().HideBanner(unitId);
}

float AppLovinManager::GetBannerHeight() {
    const AdMediation& mediation = Use<AdMediation>();
    if (!mediation.IsInitialized() || Instance()->disableForceAds) return 0;
    const float top = mediation.BannerLayout(Instance()->banners_.Current()).min.y;
    // The layout's top edge is scaled to pixels and taken from the screen's height. With a height
    // of 1920, a density of 3 and a top of 590, that is 1920 - 1770 = 150.
    return top <= 0 ? 0 : Screen::Size().y - top * mediation.ScreenDensity();
}

}  // namespace frellow
