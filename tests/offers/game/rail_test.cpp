/*
 * Checks the rail of offer widgets on the home screen: when it expands, how it orders its widgets
 * and what layout it takes. Sources are marked as seen in the library's store, and entering home
 * then puts the rail there with a widget for each of them.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/files/files.h"
#include "offers/game/rail/external_offers_widget_rail_view.h"
#include "offers/library/flow/offer_source_state_store.h"
#include "tests/offers/game/support/offers_test.h"

namespace frellow {
namespace {

using testing::ElementsAre;

class RailTest : public OffersTest {
protected:
    // Needs a rail beneath home, so it works only after EnterHome() and not after LeaveHome(),
    // which takes the rail out. A test that spans both holds its own reference.
    ExternalOffersWidgetRailView& Rail() const { return *home->GetInChildren<ExternalOffersWidgetRailView>(); }
    // A collapsed rail lets touches through to what lies below, and that is how it is told apart.
    bool IsExpanded() const { return Rail().GetNode().Get<FadeGroup>()->blocksRaycasts; }

    /// From left to right.
    std::vector<std::string> Widgets() const {
        // Sorted by position, since the order of the children need not be the order on screen.
        std::vector<Node*> nodes = Rail().WidgetsRoot()->Children();
        std::ranges::sort(nodes, {}, [](const Node* node) { return node->Position().x; });
        std::vector<std::string> names;
        for (const Node* node : nodes) names.push_back(node->Name());
        return names;
    }

    static void See(std::string_view source) {
        Talvex::ExternalOffers::Flow::OfferSourceStateStore::SetHasSeenPopup(source, true);
    }
};

TEST_F(RailTest, ShowsOnlyWithWidgetsInThePatternsOrderAndComesBackWithHome) {
    StartOffers();
    EnterHome();
    Run(1);
    const Ref<ExternalOffersWidgetRailView> rail = Rail();
    EXPECT_FALSE(IsExpanded());

    LeaveHome();
    EXPECT_FALSE(rail->GetNode().IsWithin(*home));
    See("almedia");
    See("vybs");
    // Added while the rail is away, so the rail has to return behind it as the last child.
    home->AddChild("Later");
    EnterHome();
    Run(1);
    EXPECT_EQ(home->Children().back(), &rail->GetNode());
    EXPECT_TRUE(IsExpanded());

    // Sources of the pattern come first, matched without regard to case; the rest follow by name,
    // so Other precedes zeta although it was added later.
    for (const char* name : {"zeta", "FLUENT", "Other"}) rail->WidgetsRoot()->AddChild(name);
    ExternalOffersManager::LeaveMainMenu(nullptr);
    Frames();
    EXPECT_THAT(Widgets(), ElementsAre("VybsWidget", "FLUENT", "AlmediaWidget", "Other", "zeta"));
    EXPECT_GT(rail->GetNode().Get<ScrollView>()->MaxScroll(), 0);

    rail->WidgetsRoot()->DestroyChildren();
    Frames();
    EXPECT_FALSE(IsExpanded());
}

TEST_F(RailTest, FallsBackOnAPlainBandWithoutAUsableTemplate) {
    int fallbacks = 0;
    // In turn: no file, broken JSON, a missing field, and a complete template that is still
    // unusable.
    for (const std::string_view text : {"", "{", R"({"top": 1})", R"({"top": 1, "height": 1, "maxWidth": 1})"}) {
        Relaunch();
        See("vybs");
        StartOffers();

        const TemporaryFolder assets;
        std::filesystem::create_directory(assets.Path() / "ExternalOffers");
        if (!text.empty()) std::ofstream(assets.Path() / "ExternalOffers/ExternalOffersWidgetViewport.json") << text;
        // The folder is swapped only around EnterHome(), where the template is read, so that other
        // assets load from the real one.
        const Files::Path realAssets = std::exchange(RunLocal<Files::Folders>().assets, assets.Path());
        EnterHome();
        RunLocal<Files::Folders>().assets = realAssets;
        Run(1);

        EXPECT_EQ(Logged("using the runtime fallback layout"), ++fallbacks);
        EXPECT_EQ(home->Children().size(), 1u);
        EXPECT_EQ(Rail().GetNode().Size(), Vec2(home->Size().x - 184, 220));
        EXPECT_TRUE(CanPress("VybsWidget"));
    }
}

}  // namespace
}  // namespace frellow
