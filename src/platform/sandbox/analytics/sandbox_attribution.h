#pragma once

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

private:
    template <class T>
    void Answer(std::string operation, T value, std::function<void(T)> answer);

    CallbackThreads callbacks_;
};

}  // namespace frellow
