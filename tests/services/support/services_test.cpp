/*
 * Puts the services into the UI fixture's scene and drives them in simulated time. Assemble
 * provides the recording host and leaves the services idle; a start helper then sets the ad
 * configuration, initializes them and runs some frames. The ad helpers share one path that waits
 * for the ad, lets it run, closes it and waits again, and the queries read the recorded events
 * back.
 */
#include "tests/services/support/services_test.h"

#include <nlohmann/json.hpp>

#include "services/attribution/tracking_manager.h"
#include "services/corvane_services.h"
#include "services/services_scene.h"

namespace frellow {
namespace {

constexpr int kStartUpFrames = 12;
/// Longer than a closed ad is given to report its reward.
constexpr double kAfterAdSeconds = 0.4;

}  // namespace

void ServicesTest::Assemble() {
    UiTest::Assemble();
    Provide<ServicesHost, RecordingServicesHost>();
    BuildServices(Top());
}

void ServicesTest::StartServices() {
    CorvaneServices::SetAdConfig(false, false, false, false);
    CorvaneServices::Initialize();
    Frames(kStartUpFrames);
}

void ServicesTest::StartServicesWithForcedAds() {
    CorvaneServices::SetAdConfig(true, true, true, false);
    CorvaneServices::Initialize();
    Frames(kStartUpFrames);
}

bool ServicesTest::IsAdShowing() {
    return Scenes::Root().Find("FullScreenAd") != nullptr;
}

void ServicesTest::WatchAd() {
    // Two frames past the ad's own length let it run out before Close is pressed. CloseAdEarly
    // allows it a single frame.
    CloseAdAfter(Mediation().adSeconds + 2 * kFrameSeconds);
}

void ServicesTest::CloseAdEarly() {
    CloseAdAfter(kFrameSeconds);
}

void ServicesTest::CloseAdAfter(double seconds) {
    // ASSERT returns from this method and not from the calling test, which goes on without a
    // closed ad.
    ASSERT_TRUE(RunUntil(IsAdShowing, 2)) << "No ad has been asked for.";
    Run(seconds);
    Press("Close");
    Run(kAfterAdSeconds);
}

std::vector<nlohmann::json> ServicesTest::Reported(std::string_view name) const {
    return Events("cloudAnalytics", name);
}

int ServicesTest::CountReported(std::string_view name) const {
    return CountEvents("cloudAnalytics", name);
}

std::string ServicesTest::UserProperty(std::string_view name) const {
    std::string value = "unset";
    for (const nlohmann::json& property : Reported("user_property")) {
        // The events come oldest first, so the loop has to run to the end to keep the latest
        // value.
        if (property.at("name") == name) value = property.at("value");
    }
    return value;
}

int ServicesTest::CountAttributed(std::string_view key) const {
    return CountEvents("attribution", TrackingManager::GetAdjustToken(key));
}

SandboxAdMediation& ServicesTest::Mediation() {
    return dynamic_cast<SandboxAdMediation&>(Use<AdMediation>());
}

RecordingServicesHost& ServicesTest::ServicesCalls() {
    return dynamic_cast<RecordingServicesHost&>(Use<ServicesHost>());
}

}  // namespace frellow
