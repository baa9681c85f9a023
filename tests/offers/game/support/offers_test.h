#pragma once

#include "offers/game/external_offers_manager.h"
#include "platform/sandbox/analytics/sandbox_attribution.h"
#include "platform/sandbox/offers/sandbox_offers.h"
#include "tests/economy/support/economy_test.h"

namespace frellow {

/// A services file with the showcase's offers, and none of its other settings.
std::string ShowcaseOffers();

/// A run with the partners in its scene and an empty panel for a home screen. The driver waits for the test.
class OffersTest : public EconomyTest {
protected:
    OffersTest() { services = ShowcaseOffers(); }
    void Assemble() override;

    /// Merges JSON into the remote values of this run, before they are fetched.
    void Configure(const std::string& patch);
    /// Starts the services, fetches the configuration and makes the driver, as the loading does.
    void StartDriver();
    /// The same, and then waits for the first fetch and for the popups.
    void StartOffers();
    void EnterHome();
    void LeaveHome();

    /// Has a partner report that this player has completed an offer.
    static void Complete(const std::string& source, const std::string& eventId);
    /// Runs in long frames, for waits of minutes.
    void Skip(double seconds);
    /// The reasons of "external_offers_error", oldest first.
    std::vector<std::string> Errors() const;
    int Fetches() const { return CountEvents("offers", "GetUserData"); }

    static SandboxOffers& Backend() { return Use<SandboxOffers>(); }
    static SandboxAttribution& Attributor() { return dynamic_cast<SandboxAttribution&>(Use<Attribution>()); }

    Ref<Node> home;
};

}  // namespace frellow
