#include "engine/core/run_local.h"
#include "offers/library/assets/addressable_asset_service.h"
#include "offers/library/configs/offers_config_parser.h"
#include "offers/library/core/external_offers_core.h"
#include "offers/library/flow/managed_offers_flow.h"
#include "offers/library/remote_config_provider.h"
#include "offers/library/services/external_offers_transport.h"
#include "offers/library/talvex_external_offers.h"

namespace frellow::Talvex::ExternalOffers {
namespace {

using Configs::OffersRemoteConfig;

std::optional<OffersRemoteConfig> ReadConfig(const ExternalOffersInitParams& params) {
    const auto warn = [](const std::string& message) { Log::Warning("{}{}", kLogPrefix, message); };
    const FirebaseRemoteConfigProvider cloud;
    const IRemoteConfigProvider* given = params.RemoteConfigProvider.get();
    std::optional<OffersRemoteConfig> config = Configs::OffersConfigParser::Parse(given ? *given : cloud, warn);
    if (!config) {
        warn(
            "Offers remote configs unavailable — running in manual mode (CtaLinks/AssetSource from init params, popups "
            "via the low-level API).");
    }
    return config;
}

bool HasAnythingToOffer(const Flow::ManagedOffersFlow& flow) {
    if (!flow.Config().IsEnabled) {
        Log::Info("{}External Offers disabled by remote config (is_enabled=false).", kLogPrefix);
        return false;
    }
    if (!flow.Config().OffersPattern.empty() && flow.SessionSourceCount() == 0) {
        Log::Warning(
            "{}Offers pattern has sources but none are enabled — skipping initialization, no backend request sent.",
            kLogPrefix);
        return false;
    }
    return true;
}

std::shared_ptr<Assets::AddressableAssetService> BuildAssetService(const ExternalOffersInitParams& params,
                                                                   const std::optional<OffersRemoteConfig>& config) {
    const Configs::OffersAssetsSettings settings =
        config && config->Assets ? *config->Assets : Configs::OffersAssetsSettings();
    const auto source = params.AssetSource ? params.AssetSource : Assets::BuildAssetSourceFromConfig(settings);
    if (!source) return nullptr;
    return std::make_shared<Assets::AddressableAssetService>(
        source, Assets::OfferAddressResolver(MergeOverrides(settings.PopupAddresses, params.PopupAddressOverrides),
                                             MergeOverrides(settings.WidgetAddresses, params.WidgetAddressOverrides)));
}

TextMap LinkParameters(const ExternalOffersInitParams& params) {
    TextMap parameters{{"app_id", params.AppId},
                       {"install_country", params.InstallCountry},
                       {"network_name", params.NetworkName},
                       {"campaign", params.Campaign},
                       {"gaid", params.AdvertisingId}};
    std::erase_if(parameters, [](const auto& parameter) { return parameter.second.empty(); });
    parameters.insert({{"adid", params.Adid}, {"platform", "android"}, {"app_token", params.AppToken}});
    return parameters;
}

}  // namespace

TalvexExternalOffers& TalvexExternalOffers::Initialize(const ExternalOffersInitParams& initParams) {
    if (initParams.Adid.empty()) throw std::invalid_argument("Adid must not be empty. (initParams)");
    TalvexExternalOffers& offers = Instance() ? *Instance() : Provide<TalvexExternalOffers>();
    offers.StartUp(initParams);
    return offers;
}

TalvexExternalOffers* TalvexExternalOffers::Instance() {
    return TryUse<TalvexExternalOffers>();
}

Task<> TalvexExternalOffers::StartUp(ExternalOffersInitParams params) {
    Core::ExternalOffersCore::ErrorLogger() = [](const std::string& line) { Log::Error("{}{}", kLogPrefix, line); };

    std::string failure;
    const auto fail = [&failure](std::string_view step, const std::exception& cause) {
        failure = fmt::format("{} failed: {}", step, cause.what());
        Log::Error("{}{}", kLogPrefix, failure);
    };
    try {
        if (!BuildPipeline(params)) co_return;
    } catch (const std::exception& cause) {
        fail("Initialization setup", cause);
    }

    // The caller subscribes in the rest of this frame, and may even call Initialize again.
    const std::shared_ptr<Core::ExternalOffersCore> core = core_;
    co_await NextFrame();
    try {
        if (failure.empty()) co_await core->InitializeAsync(params.Adid);
    } catch (const std::exception& cause) {
        fail("Initialization", cause);
    }

    if (failure.empty()) {
        SafeInvoke(Initialized);
    } else {
        TrackError("initialization_failed", failure);
    }
}

bool TalvexExternalOffers::BuildPipeline(const ExternalOffersInitParams& params) {
    const std::optional<OffersRemoteConfig> config = ReadConfig(params);

    // The next flow would not know the old one's widgets, and would put its own beside them.
    if (flow_) flow_->SetWidgetsRoot(nullptr);
    Replace(flow_, config ? std::make_shared<Flow::ManagedOffersFlow>(*this, *config) : nullptr);
    if (flow_ && !HasAnythingToOffer(*flow_)) return false;

    Replace(assets_, BuildAssetService(params, config));
    if (assets_) assets_->SetErrorReporter(Reporter());
    BuildCore(params, config ? config->BuildCtaLinks() : TextMap());
    return true;
}

void TalvexExternalOffers::BuildCore(const ExternalOffersInitParams& params, const TextMap& configuredLinks) {
    Replace(core_, std::make_shared<Core::ExternalOffersCore>(
                       std::make_unique<Services::ExternalOffersTransport>(params.AppId)));
    core_->RegisterLinkParameters(LinkParameters(params));
    core_->SetUrlOpener(params.UrlOpener);
    core_->SetCtaLinks(MergeOverrides(configuredLinks, params.CtaLinks));
    const AttributionInfo attribution{params.InstallCountry, params.NetworkName, params.Campaign};
    if (attribution.HasAny()) core_->SetAttribution(attribution);
    core_->SetInstallDate(params.InstallDate);
    core_->SetErrorReporter(Reporter());
    core_->SetAssetTokenSetter([this](const std::string& token) {
        if (assets_) assets_->SetToken(token);
    });
    core_->OnActiveEventsChanged.Connect(*this, &TalvexExternalOffers::DispatchActiveEvents);
    core_->OnRewardsEligible.Connect(*this, &TalvexExternalOffers::DispatchRewards);
}

ErrorReporter TalvexExternalOffers::Reporter() {
    return [this](const std::string& key, const std::string& message) { TrackError(key, message); };
}

}  // namespace frellow::Talvex::ExternalOffers
