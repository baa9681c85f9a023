#include "platform/sandbox/install.h"

#include <nlohmann/json.hpp>

#include "engine/core/run_local.h"
#include "engine/files/files.h"
#include "engine/files/resources.h"
#include "platform/account_settings.h"
#include "platform/cloud/http_cloud_functions.h"
#include "platform/sandbox/ads/sandbox_ad_mediation.h"
#include "platform/sandbox/ads/sandbox_header_bidding.h"
#include "platform/sandbox/ads/sandbox_native_ads.h"
#include "platform/sandbox/analytics/sandbox_analytics.h"
#include "platform/sandbox/analytics/sandbox_attribution.h"
#include "platform/sandbox/analytics/sandbox_social_service.h"
#include "platform/sandbox/cloud/sandbox_cloud_auth.h"
#include "platform/sandbox/cloud/sandbox_cloud_platform.h"
#include "platform/sandbox/cloud/sandbox_messaging_plugin.h"
#include "platform/sandbox/cloud/sandbox_remote_config.h"
#include "platform/sandbox/device/desktop_device.h"
#include "platform/sandbox/device/sandbox_network.h"
#include "platform/sandbox/device/sandbox_share_sheet.h"
#include "platform/sandbox/device/sandbox_store_review.h"
#include "platform/sandbox/offers/sandbox_offers.h"
#include "platform/sandbox/offers/sandbox_play_to_earn.h"
#include "platform/sandbox/sandbox.h"
#include "platform/sandbox/store/sandbox_store.h"
#include "platform/sandbox/web/sandbox_http.h"
#include "platform/sandbox/web/sandbox_site.h"
#include "platform/sandbox/web/sandbox_test_level.h"

namespace frellow {
namespace {

void ProvideDevice(const SandboxOptions& options) {
    if (options.usesDesktop) {
        Provide<Device, DesktopDevice>(options.language);
    } else {
        Provide<Device, SandboxDevice>(options.language);
    }
    Provide<Network, SandboxNetwork>();
    Provide<ShareSheet, SandboxShareSheet>();
    Provide<Store, SandboxStore>();
    Provide<StoreReview, SandboxStoreReview>();
    Provide<SandboxSite>();
    Provide<Http, SandboxHttp>(options.usesDesktop);
}

void ProvideServices() {
    Provide<RemoteConfig, SandboxRemoteConfig>();
    Provide<CloudAuth, SandboxCloudAuth>();
    Provide<CloudFunctions, HttpCloudFunctions>();
    Provide<CloudPlatform, SandboxCloudPlatform>();
    Provide<MessagingPlugin, SandboxMessagingPlugin>(Provide<CloudAnalytics, SandboxCloudAnalytics>());
    Provide<DesignAnalytics, SandboxDesignAnalytics>();
    Provide<CustomAnalytics, SandboxCustomAnalytics>();
    Provide<Attribution, SandboxAttribution>();
    Provide<SocialService, SandboxSocialService>();
    Provide<AdMediation, SandboxAdMediation>();
    Provide<HeaderBidding, SandboxHeaderBidding>();
    Provide<NativeAds, SandboxNativeAds>();
    Provide<SandboxOffers>();
    Provide<SandboxTestLevel>();
    Provide<PlayToEarn, SandboxPlayToEarn>();
}

/// The library's messages open with an id in brackets, which tells a player nothing.
std::string_view WithoutId(std::string_view message) {
    return message.starts_with("[json") ? message.substr(message.find(' ') + 1) : message;
}

}  // namespace

void InstallSandbox(const SandboxOptions& options) {
    const Files::Path path =
        options.servicesFile.empty() ? Resources::PathOf("services/default.json") : options.servicesFile;
    try {
        const std::optional<std::string> services = Files::Read(path);
        if (!services) throw std::runtime_error("There is no such file.");
        AccountSettings::Override(Provide<Sandbox>(*services).Section("settings"));
        ProvideDevice(options);
        ProvideServices();
    } catch (const std::exception& error) {
        throw std::runtime_error(
            fmt::format("Cannot use the services file {}: {}", path.string(), WithoutId(error.what())));
    }
}

}  // namespace frellow
