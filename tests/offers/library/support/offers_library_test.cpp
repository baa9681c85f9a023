/*
 * Runs the offers library against the sandbox services of the showcase file and records what it
 * reports. A launch goes through Assemble, which signs in, empties the records and builds the two
 * roots; a test may then change remote values with Configure; Initialize fetches and activates
 * them before it starts the library. The library's events land as text in `heard`, which WaitFor
 * searches, so order and names can be compared as plain strings.
 */
#include "tests/offers/library/support/offers_library_test.h"

#include <nlohmann/json.hpp>

#include "engine/files/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "offers/library/ui/offer_widget.h"
#include "platform/cloud/cloud_auth.h"
#include "platform/device/device.h"
#include "platform/sandbox/cloud/sandbox_remote_config.h"

namespace frellow::Talvex::ExternalOffers {

OffersLibraryTest::OffersLibraryTest() {
    params.UrlOpener = [](const std::string& url) { Use<Device>().OpenUrl(url); };
}

void OffersLibraryTest::Assemble() {
    // Has to be set before the base Assemble, which writes this text to the file that the sandbox
    // is installed from.
    services = Resources::Read("services/showcase.json");
    PlatformTest::Assemble();
    Await(Use<CloudAuth>().SignInAnonymously());
    heard.clear();
    grants.clear();

    Node& canvas = Node::Create("Canvas").Add<Canvas>().GetNode();
    widgetsRoot = canvas.Spawn<StackLayout>("Widgets", StackLayout::Axis::Row).GetNode().Place({0, 800}, {1000, 200});
    popupsRoot = canvas.AddChild("Popups").Stretch();
}

void OffersLibraryTest::Configure(const std::string& key, const std::string& patch) {
    auto& served = dynamic_cast<SandboxRemoteConfig&>(Use<RemoteConfig>()).served;
    // A merge patch changes just the members it names: {"a": null} drops `a` and leaves the rest.
    // A key that is not served yet makes at() throw.
    auto value = nlohmann::ordered_json::parse(served.at(key));
    value.merge_patch(nlohmann::ordered_json::parse(patch));
    // The patch "null" turns the whole value into null, which is stored as an empty string and not
    // as the text "null".
    served[key] = value.is_null() ? "" : value.dump();
}

void OffersLibraryTest::Initialize() {
    Await(Use<RemoteConfig>().Fetch());
    Await(Use<RemoteConfig>().Activate());
    TalvexExternalOffers& offers = TalvexExternalOffers::Initialize(params);

    const auto note = [this](std::string name) { return [this, name](const auto&...) { heard.push_back(name); }; };
    const auto noteOffer = [this](std::string name) {
        return [this, name](const auto& source, const auto& id) { heard.push_back(name + ' ' + OfferKey(source, id)); };
    };
    offers.Initialized.Replace(owner, note("Initialized"));
    offers.ActiveEventsFetched.Replace(owner, note("Fetched"));
    offers.UserRewarded.Replace(owner, note("UserRewarded"));
    offers.OfferRewardsReceived.Replace(owner, note("Rewards"));
    // A second handler for the same event: the first notes its name, this one keeps the grants. A
    // later event overwrites those of an earlier one.
    offers.OfferRewardsReceived.Connect(owner, [this](const auto& received) { grants = received; });
    offers.OfferPopupOpened.Replace(owner, noteOffer("Opened"));
    offers.OfferPopupClosed.Replace(owner, noteOffer("Closed"));
    offers.OfferPopupCtaClicked.Replace(owner, noteOffer("Cta"));
    offers.OfferWidgetClicked.Replace(owner, noteOffer("Widget"));
    offers.ErrorOccurred.Replace(owner, [this](const auto& key, const auto&) { heard.push_back(key); });

    offers.SetPopupsRoot(popupsRoot);
    offers.SetWidgetsRoot(widgetsRoot);
    offers.SetRewardIconResolver([](const std::string& type) {
        return Sprite::Exists("icons/" + type) ? Sprite::Named("icons/" + type) : Sprite();
    });
}

void OffersLibraryTest::Start() {
    Initialize();
    ASSERT_TRUE(WaitFor("Initialized"));
    Run(2);
}

void OffersLibraryTest::Dismiss() {
    ASSERT_TRUE(RunUntil([this] { return CanPress("Close"); }));
    Press("Close");
    Run(0.5);
}

bool OffersLibraryTest::WaitFor(const std::string& event) {
    // Looks through everything heard since Assemble, so an event that has already come satisfies
    // it at once. It cannot wait for a second event of the same name.
    return RunUntil([&] { return std::ranges::count(heard, event) > 0; }, 60);
}

std::vector<std::string> OffersLibraryTest::Widgets() const {
    std::vector<std::string> keys;
    for (const auto* widget : widgetsRoot->GetAllInChildren<UI::OfferWidget>()) {
        keys.push_back(OfferKey(widget->Source(), widget->EventId()));
    }
    return keys;
}

}  // namespace frellow::Talvex::ExternalOffers
