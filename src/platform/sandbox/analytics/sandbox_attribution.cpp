#include "platform/sandbox/analytics/sandbox_attribution.h"

#include <nlohmann/json.hpp>

#include "engine/async/waits.h"

namespace frellow {

SandboxAttribution::SandboxAttribution()
    : SandboxService("attribution"),
      deviceId(Settings().value("deviceId", "sandbox-device")),
      advertisingId(Settings().value("advertisingId", "00000000-0000-4000-8000-000000000001")),
      install{Settings().value("network", "Organic"), Settings().value("campaign", "")},
      callbacks_(Settings()) {
    if (const auto later = Settings().find("change"); later != Settings().end()) {
        change = InstallAttribution{later->value("network", ""), later->value("campaign", "")};
        changeSeconds = later->value("after", 0.0);
    }
}

void SandboxAttribution::Start(AttributionConfig config) {
    Record("start", {{"environment", config.isProduction ? "production" : "sandbox"}});
    RespondWith("Start", [this, changed = std::move(config.attributionChanged)] {
        if (!changed) return;
        callbacks_.Call([changed, install = install] { changed(install); });
        if (change) ChangeLater(changed);
    });
}

Task<> SandboxAttribution::ChangeLater(std::function<void(InstallAttribution)> changed) {
    co_await RealSeconds(changeSeconds);
    install = *change;
    Record("attribution_changed", {{"network", install.Network}, {"campaign", install.Campaign}});
    callbacks_.Call([changed, install = install] { changed(install); });
}

void SandboxAttribution::TrackEvent(const std::string& token, const PartnerParameters& parameters) {
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [key, value] : parameters) params[key] = value;
    Record(token, params);
}

void SandboxAttribution::TrackAdRevenue(const AdRevenue& revenue) {
    Record("ad_revenue", {{"source", revenue.source},
                          {"revenue", revenue.amount},
                          {"currency", revenue.currency},
                          {"network", revenue.network},
                          {"unit", revenue.unitId},
                          {"placement", revenue.placement}});
}

template <class T>
void SandboxAttribution::Answer(std::string operation, T value, std::function<void(T)> answer) {
    Respond(std::move(operation)).Then(*this, [this, value, answer](const Task<>& response) {
        callbacks_.Call([answer, value = response.IsFailed() ? T() : value] { answer(value); });
    });
}

void SandboxAttribution::GetDeviceId(IdCallback answer) {
    Answer("DeviceId", deviceId, std::move(answer));
}

void SandboxAttribution::GetAdvertisingId(IdCallback answer) {
    Answer("AdvertisingId", advertisingId, std::move(answer));
}

void SandboxAttribution::GetAttribution(AttributionCallback answer) {
    Answer("Attribution", std::optional(install), std::move(answer));
}

}  // namespace frellow
