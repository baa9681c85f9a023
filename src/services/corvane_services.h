#pragma once

#include "engine/async/routine.h"
#include "foundation/core/singleton.h"
#include "services/ads/ad_formats.h"

namespace frellow {
namespace Corvane::Services {

/// The root of the platform services, which are its children. It starts them once in a run, in a fixed order, and
/// tells analytics who the player is to the attribution service.
class CorvaneServices final : public Singleton<CorvaneServices> {
public:
    /// The formats that ad mediation is to start; all of them until this is called.
    static void SetAdConfig(bool appOpen, bool banner, bool interstitial, bool rewarded);
    /// No step waits for another: the services finish starting by themselves.
    static void Initialize();
    /// Whether this run is the first on this device. Valid after Initialize.
    static bool IsFirstOpen();

private:
    void Build() override;
    /// Announces the start of one of the children.
    template <class Service>
    Service& Starting();
    void StartServices();
    void TrackFirstStart();
    Routine ReportAttribution();
    void ReportDeviceId(const std::string& deviceId);

    bool adConfigAppOpen = true;
    bool adConfigBanner = true;
    bool adConfigInterstitial = true;
    bool adConfigRewarded = true;
    bool isFirstOpen_ = false;
};

}  // namespace Corvane::Services

using Corvane::Services::CorvaneServices;

}  // namespace frellow
