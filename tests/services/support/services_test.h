#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/sandbox/ads/sandbox_ad_mediation.h"
#include "tests/services/support/recording_services_host.h"
#include "tests/ui/support/ui_test.h"

namespace frellow {

/// A run with the services in its scene. They wait, as in the game, until a test or the loading starts them: before
/// that no ad is ready and no event arrives. A fixture that overrides Assemble calls this one first.
class ServicesTest : public UiTest {
protected:
    void Assemble() override;

    /// Starts them without forced ads, and runs until analytics is up and a rewarded ad has had time to load.
    void StartServices();
    /// The same with app-open ads, banners and interstitials, which the configuration still has to allow.
    void StartServicesWithForcedAds();

    /// Whether a full-screen ad covers the game.
    static bool IsAdShowing();
    /// Each waits for the full-screen ad that has been asked for, closes it, and runs until the game has heard.
    void WatchAd();
    void CloseAdEarly();

    /// The parameters of each event of this name that has reached the cloud's analytics, oldest first.
    std::vector<nlohmann::json> Reported(std::string_view name) const;
    int CountReported(std::string_view name) const;
    /// The last value that the cloud's analytics was given, or "unset".
    std::string UserProperty(std::string_view name) const;
    /// How many attribution events of this tracking key have been sent.
    int CountAttributed(std::string_view key) const;

    static SandboxAdMediation& Mediation();
    /// This run's host. A floor that wants some calls to reach its own classes provides a subclass in its place.
    static RecordingServicesHost& ServicesCalls();

private:
    void CloseAdAfter(double seconds);
};

}  // namespace frellow
