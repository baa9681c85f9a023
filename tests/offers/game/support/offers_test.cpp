/*
 * Sets up the game for the offer tests and drives it. Configure() and faults come first, then
 * StartDriver() or StartOffers(), then the home screen, which starts out hidden and is switched on
 * and off together with the manager's own notice.
 */
#include "tests/offers/game/support/offers_test.h"

#include <nlohmann/json.hpp>

#include "engine/files/files.h"
#include "engine/files/resources.h"
#include "offers/game/diagnostics/external_offers_diagnostics_runner.h"
#include "offers/game/offers_scene.h"
#include "platform/sandbox/sandbox.h"
#include "ui/popups/top_canvas.h"

namespace frellow {

using nlohmann::json;

// Takes the offers whole but only the offer keys of the remote config, so other showcase settings
// do not leak into the tests.
std::string ShowcaseOffers() {
    const json showcase = json::parse(Files::Read(Resources::DefaultFolder() / "services/showcase.json").value());
    json own{{"offers", showcase.at("offers")}};
    for (const auto& [key, value] : showcase.at("remoteConfig").items()) {
        if (key.starts_with("external_offers_") || key.ends_with("_offer_config")) own["remoteConfig"][key] = value;
    }
    return own.dump();
}

void OffersTest::Assemble() {
    EconomyTest::Assemble();
    ExternalOffersDiagnosticsRunner::Install();
    BuildOffers(Top());
    home = Top().fullScreenPopupHolder->AddChild("Home").Stretch().SetActive(false);
}

// Patches do not build on each other, as each starts from the sandbox's values. By the merge rules
// a null removes a key, objects merge and arrays are replaced whole. Strings are served as they
// are, so broken JSON text can be passed through; other values are served as JSON text.
void OffersTest::Configure(const std::string& patch) {
    json values = Use<Sandbox>().Section("remoteConfig");
    values.merge_patch(json::parse(patch));
    for (const auto& [key, value] : values.items()) {
        ServeRemote({{key, value.is_string() ? value.get<std::string>() : value.dump()}});
    }
}

// Remote values must be in place before the manager is created, since it reads them as it starts.
void OffersTest::StartDriver() {
    StartServices();
    ApplyRemote();
    ExternalOffersManager::EnsureCreated();
}

void OffersTest::StartOffers() {
    StartDriver();
    // A test may start offers in several runs, so an older line in the log must not end the wait.
    const int before = Logged("SDK Initialized fired");
    ASSERT_TRUE(RunUntil([&] { return Logged("SDK Initialized fired") > before; }));
    Run(0.5);
}

void OffersTest::EnterHome() {
    ExternalOffersManager::EnterMainMenu(&home->SetActive(true));
}

void OffersTest::LeaveHome() {
    ExternalOffersManager::LeaveMainMenu(&home->SetActive(false));
}

void OffersTest::Complete(const std::string& source, const std::string& eventId) {
    Backend().ledger.Complete({Attributor().deviceId, source, eventId});
}

// Long frames make minutes of waiting cheap. The sum of 0.1 steps is not exact, so one extra frame
// can run: Skip(1) takes 11.
void OffersTest::Skip(double seconds) {
    constexpr double kLongFrameSeconds = 0.1;
    for (double passed = 0; passed < seconds; passed += kLongFrameSeconds) engine->Step(kLongFrameSeconds);
}

// In the order reported, with repeats kept, so tests can compare the exact sequence.
std::vector<std::string> OffersTest::Errors() const {
    std::vector<std::string> reasons;
    for (const json& error : Reported("external_offers_error")) reasons.push_back(error.at("reason"));
    return reasons;
}

}  // namespace frellow
