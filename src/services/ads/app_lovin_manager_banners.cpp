#include "engine/graphics/screen.h"
#include "platform/account_settings.h"
#include "platform/ads/header_bidding.h"
#include "services/ads/app_lovin_manager.h"

namespace frellow {
namespace {

constexpr float REFRESH_INTERVAL = 6;
constexpr Vec2 kBannerPoints{320, 50};

}  // namespace

void AppLovinManager::InitializeBanners() {
    banners_.ids.resize(kBannerUnits);
    Use<AdMediation>().Events(AdFormat::Banner).loaded.Connect(*this, [this](const AdInfo&) {
        OnBannerAdLoaded.Emit();
    });
    ReportRevenueOf(AdFormat::Banner, "OnBannerAdRevenuePaidEvent");

    const std::vector<std::string> slots = AccountSettings::GetList("bidding.bannerSlots");
    if (AccountSettings::Get("bidding.appId").empty() || slots.empty()) return LoadBanner();
    for (std::size_t index = 0; index < std::min(slots.size(), kBannerUnits); ++index) {
        RequestBid(slots[index], banners_.ids[index]);
    }
}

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
    for (const std::string& unitId : banners_.ids) Use<AdMediation>().CreateBanner(unitId, kWhite.WithAlpha(0));
    // A late second bid comes here after a swap, and must not leave the second unit up beside the first.
    if (banners_.index != 0) SwitchBanner();
    timeUntilNextRefresh_ = REFRESH_INTERVAL;
}

void AppLovinManager::TickBanner() {
    if (timeUntilNextRefresh_ <= 0) return;
    timeUntilNextRefresh_ -= Time::Delta();
    if (timeUntilNextRefresh_ <= 0) SwitchBanner();
}

void AppLovinManager::SwitchBanner() {
    const std::string hidden = banners_.Current();
    Use<AdMediation>().HideBanner(hidden);
    banners_.Advance();
    banners_.Show();
    Use<AdMediation>().Load(AdFormat::Banner, hidden);
    timeUntilNextRefresh_ = REFRESH_INTERVAL;
}

void AppLovinManager::ShowBannerAd() {
    if (!Instance()->disableForceAds_) Instance()->banners_.Show();
}

void AppLovinManager::HideBannerAd() {
    if (Instance()->disableForceAds_) return;
    for (const std::string& unitId : Instance()->banners_.ids) Use<AdMediation>().HideBanner(unitId);
}

float AppLovinManager::GetBannerHeight() {
    const AdMediation& mediation = Use<AdMediation>();
    if (!mediation.IsInitialized() || Instance()->disableForceAds_) return 0;
    const float top = mediation.BannerLayout(Instance()->banners_.Current()).min.y;
    return top <= 0 ? 0 : Screen::Size().y - top * mediation.ScreenDensity();
}

}  // namespace frellow
