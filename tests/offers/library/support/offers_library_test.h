#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "offers/library/talvex_external_offers.h"
#include "tests/platform/support/platform_test.h"

namespace frellow::Talvex::ExternalOffers {

/// The library on the showcase's services, signed in, with a canvas for its popups and a row for its widgets.
class OffersLibraryTest : public PlatformTest {
protected:
    OffersLibraryTest();
    void Assemble() override;

    /// Merges JSON into a remote value for this run; "null" removes the key.
    void Configure(const std::string& key, const std::string& patch);

    /// Initialises the library from `params`, subscribes to everything and hands it the two roots.
    void Initialize();

    /// The same, and then waits for the first fetch and for the popups of the three sources.
    void Start();

    static TalvexExternalOffers& Offers() { return *TalvexExternalOffers::Instance(); }
    static bool ShowAtLevel(int level) { return Offers().TryShowOfferPopup({{"level", level}}); }

    /// Waits for the popup's close button, presses it and waits for the popup to go.
    void Dismiss();

    /// Whether that line of `heard` came in time.
    bool WaitFor(const std::string& event);

    /// The offer keys of the widgets under their root.
    std::vector<std::string> Widgets() const;

    ExternalOffersInitParams params{.AppToken = "token", .Adid = "player", .AppId = "app"};
    Ref<Node> popupsRoot;
    Ref<Node> widgetsRoot;

    /// The events of this run in their order, such as "Initialized", "Opened vybs.sign_up" or an error's key.
    std::vector<std::string> heard;
    std::vector<OfferRewardGrant> grants;
};

}  // namespace frellow::Talvex::ExternalOffers
