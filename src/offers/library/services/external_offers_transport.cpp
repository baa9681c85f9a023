#include "offers/library/services/external_offers_transport.h"

#include <nlohmann/json.hpp>

#include "engine/core/run_local.h"

namespace frellow::Talvex::ExternalOffers::Services {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

/// Like ListAt, it takes any value for `map`; one that is no map has no members.
std::string TextAt(const json& map, const char* key) {
    const auto found = map.find(key);
    return found != map.end() && found->is_string() ? found->get<std::string>() : std::string();
}

json ListAt(const json& map, const char* key) {
    const auto found = map.find(key);
    return found != map.end() && found->is_array() ? *found : json::array();
}

UserInfoResponse ReadUserInfo(const json& data) {
    UserInfoResponse response{.NetworkId = TextAt(data, "network_id"), .AssetToken = TextAt(data, "asset_token")};
    for (const json& item : ListAt(data, "active_events")) {
        const ActiveEventData event{TextAt(item, "source"), TextAt(item, "event_id")};
        if (!event.Source.empty()) response.ActiveEvents.push_back(event);
    }
    for (const json& item : ListAt(data, "eligible_rewards")) {
        const EligibleReward reward{TextAt(item, "reward_id"), TextAt(item, "source"), TextAt(item, "event_id")};
        if (!reward.RewardId.empty()) response.EligibleRewards.push_back(reward);
    }
    return response;
}

void AddAttribution(ordered_json& request, const AttributionInfo& attribution) {
    if (!attribution.InstallCountry.empty()) request["install_country"] = attribution.InstallCountry;
    if (!attribution.NetworkName.empty()) request["network_name"] = attribution.NetworkName;
    if (!attribution.Campaign.empty()) request["campaign"] = attribution.Campaign;
}

ordered_json RequestOf(const std::string& adid, const std::string& appId) {
    return {{"adid", adid}, {"app_id", appId}};
}

}  // namespace

ExternalOffersTransport::ExternalOffersTransport(std::string appId)
    : functions_(Use<CloudFunctions>()), appId_(std::move(appId)) {}

Task<std::optional<UserInfoResponse>> ExternalOffersTransport::GetUserDataAsync(
    std::string adid, std::optional<AttributionInfo> attribution) {
    ordered_json request = RequestOf(adid, appId_);
    if (attribution) AddAttribution(request, *attribution);
    const Task<json> call = functions_.Call("GetUserData", std::move(request));
    co_return ReadUserInfo(co_await call);
}

Task<> ExternalOffersTransport::NotifyRewardClaimedAsync(std::string adid, std::vector<std::string> rewardIds,
                                                         std::optional<int> daysSinceInstall) {
    if (rewardIds.empty()) co_return;
    ordered_json request = RequestOf(adid, appId_);
    request["reward_ids"] = rewardIds;
    if (daysSinceInstall) request["days_since_install"] = *daysSinceInstall;
    const Task<json> call = functions_.Call("RewardClaimed", std::move(request));
    co_await call;
}

}  // namespace frellow::Talvex::ExternalOffers::Services
