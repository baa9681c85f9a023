#pragma once

#include <set>

#include "engine/scene/component.h"
#include "offers/game/driver/offers_attribution.h"
#include "offers/game/driver/offers_config.h"

namespace frellow {

/// Waits for all that the library needs: the cloud platform, the sign-in, the attribution id and a configuration that
/// allows offers. It tries for some minutes, and then leaves the run without offers.
class OffersBootstrap final : public Component {
public:
    Routine Run();

    const std::string& Adid() const { return attribution_.Adid(); }
    const OffersConfig::SourceSet& ConfiguredSources() const { return summary_.ConfiguredSources(); }

    /// Raised at most once, with the parameters to start the library with.
    Signal<const ExternalOffersInitParams&> ready;

private:
    Routine WaitForPlatform();
    Routine WaitForSignIn();
    Routine BootstrapSdkWithRetry();
    /// Reports why an attempt has failed, and says whether to make another.
    bool Defer(const OffersConfig::Gate& gate, int attempt);
    bool DeferWhileSwitchedOff(std::string_view error);
    void Finish(const OffersConfig::Gate& gate, int attempt);
    void TrackBootstrapError(std::string_view reason);

    OffersAttribution attribution_;
    OffersConfig::Summary summary_;
    double startedAt_ = 0;
    std::set<std::string, std::less<>> trackedBootstrapErrors_;
};

}  // namespace frellow
