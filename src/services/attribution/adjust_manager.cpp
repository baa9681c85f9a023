/*
 * Passes the game's events and ad revenue on to the attribution service. Build reads the app token
 * from the account settings, and Initialize copies it into use and starts the service, so
 * Initialize has to come after Build. While the service runs, a change of attribution can mark the
 * player in the preferences and ask the host for the overlay. The static log methods hand their
 * data straight to the service and keep nothing here.
 */
#include "services/attribution/adjust_manager.h"

#include <algorithm>

#include "engine/core/main_thread.h"
#include "engine/files/prefs.h"
#include "platform/account_settings.h"
#include "platform/analytics/attribution.h"
#include "services/host.h"

namespace frellow::Corvane::Services {
namespace {

/// A player who came from anywhere else may have been paid to.
constexpr std::string_view kPlainNetworks[] = {"Google Ads", "Facebook", "Applovin", "Google Organic Search",
                                               "Unity Ads",  "TikTok"};

// The network has to match a listed name exactly, letter case included. An empty or unlisted name
// therefore sets the mark, which is saved before the overlay is asked for.
void OnAttributionChanged(const InstallAttribution& attribution) {
    if (std::ranges::count(kPlainNetworks, attribution.Network) > 0) return;
    Prefs::SetInt("incentuser", 1);
    Prefs::Save();
    Use<ServicesHost>().LaunchOverlay();
}

}  // namespace

void AdjustManager::Build() {
    AndroidAppToken = AccountSettings::Get("attribution.appToken");
}

void AdjustManager::Initialize() {
    AppToken = AndroidAppToken;
    Use<Attribution>().Start({.appToken = AppToken,
                              .isProduction = true,
                              .logsVerbosely = true,
                              .sendsInBackground = true,
                              .opensDeferredLinks = true,
                              .attributionChanged = MainThread(*this).Wrap(OnAttributionChanged)});
}

std::string AdjustManager::GetAppToken() {
    return Instance()->AppToken;
}

void AdjustManager::LogEvent(const std::string& token, const std::vector<std::string>& parameters) {
    if (token.empty()) return;
    Log::Info("[AdjustManager] LogEvent");
    if (parameters.size() % 2 != 0) {
        Log::Error(
            "Number of parameters much be even, with first one being the key, second one being the value, and so on");
    }
    Attribution::PartnerParameters pairs;
    // Takes two strings a step and stops before a key without a value: three strings give one
    // pair, and the third is left out.
    for (std::size_t key = 0; key + 1 < parameters.size(); key += 2) {
        pairs.emplace_back(parameters[key], parameters[key + 1]);
    }
    Use<Attribution>().TrackEvent(token, pairs);
}

// Only the token identifies the purchase, as the product is not sent.
void AdjustManager::LogPurchase(std::string_view /*productId*/, const std::string& token) {
    LogEvent(token);
}

// The amount of mediated ads is reported as US dollars, while the overload below passes on the
// currency that came with the value.
void AdjustManager::LogAdRevenue(const AdInfo& ad) {
    Use<Attribution>().TrackAdRevenue({.source = "applovin_max_sdk",
                                       .amount = ad.revenue,
                                       .currency = "USD",
                                       .network = ad.networkName,
                                       .unitId = ad.unitId,
                                       .placement = ad.placement});
}

void AdjustManager::LogAdRevenue(const std::string& placement, const std::string& unitId, const AdValue& value) {
    Use<Attribution>().TrackAdRevenue({.source = "admob_sdk",
                                       .amount = value.Amount(),
                                       .currency = value.currencyCode,
                                       .network = "Admob",
                                       .unitId = unitId,
                                       .placement = placement});
}

}  // namespace frellow::Corvane::Services
