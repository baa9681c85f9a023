#pragma once

#include <optional>

#include "engine/async/task.h"
#include "platform/analytics/attribution.h"
#include "platform/sandbox/callback_threads.h"
#include "platform/sandbox/sandbox_service.h"

namespace frellow {

/// Attributes the install as its settings say. The service "attribution", with "Start", "DeviceId", "AdvertisingId"
/// and "Attribution"; a question that fails is answered with nothing. Its public fields begin as the settings.
class SandboxAttribution final : public Attribution, public SandboxService {
public:
    SandboxAttribution();

    void Start(AttributionConfig config) override;
    void TrackEvent(const std::string& token, const PartnerParameters& parameters) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;

    void GetDeviceId(IdCallback answer) override;
    void GetAdvertisingId(IdCallback answer) override;
    void GetAttribution(AttributionCallback answer) override;

    std::string deviceId;
    std::string advertisingId;
    /// The settings "network" and "campaign".
    InstallAttribution install;
    /// The setting "change": what the install is attributed to instead, `changeSeconds` after the start.
    std::optional<InstallAttribution> change;
    double changeSeconds = 0;

private:
    template <class T>
    void Answer(std::string operation, T value, std::function<void(T)> answer);
    Task<> ChangeLater(std::function<void(InstallAttribution)> changed);

    CallbackThreads callbacks_;
};

}  // namespace frellow
