/*
 * Checks the partner links and the Mistplay overlay, each with its own fixture. The link tests set
 * the config, let the partners look up their ids, open a link and then send the player away for a
 * while; opened addresses, toasts and gold tell the outcome. The overlay tests start from a state
 * in which the overlay may launch, and mostly read its visibility from whether its sticker can be
 * pressed. Config, player save and controllers are reached through static access, so a change made
 * by one step is seen by the steps after it.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/files/prefs.h"
#include "offers/game/links/link_partners.h"
#include "offers/game/offers_scene.h"
#include "offers/game/overlay/mistplay_controller.h"
#include "offers/game/overlay/mistplay_progress_bar.h"
#include "offers/game/overlay/popup_mistplay_info.h"
#include "tests/offers/game/support/offers_test.h"
#include "ui/kit/kit.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class LinkPartnersTest : public OffersTest {
protected:
    void SetUp() override {
        OffersTest::SetUp();
        StartServices();
    }

    // This order is also the order of the flags from Offered() and of the addresses opened in a
    // loop over the partners.
    static std::vector<PartnerLinkController*> Partners() {
        return {AlmediaController::Instance(), FluentController::Instance(), VybsController::Instance()};
    }

    // The half second lets the id lookups finish. It may be called again, and a lookup that failed
    // before is then repeated.
    void Identify() {
        for (PartnerLinkController* partner : Partners()) partner->Initialize();
        Run(0.5);
    }

    static std::vector<bool> Offered() {
        std::vector<bool> offered;
        for (const PartnerLinkController* partner : Partners()) offered.push_back(partner->IsFeatureEnable());
        return offered;
    }
};

// Switches alone offer nothing before the ids are known. Vybs does without the advertising id; the
// other two follow once that id is there and level 2 is reached, while Vybs drops out as soon as
// it is linked.
TEST_F(LinkPartnersTest, AreOfferedWithSwitchLevelAndIdsUntilLinked) {
    Config().almedia_enable = Config().fluent_enable = Config().vybs_enable = true;
    Config().fluent_auto_popup_level_start = 2;
    EXPECT_THAT(Offered(), ElementsAre(false, false, false));

    SetFault("attribution.AdvertisingId", Fault::Fail());
    Identify();
    EXPECT_THAT(Offered(), ElementsAre(false, false, true));

    SetFault("attribution.AdvertisingId", {});
    Identify();
    PlayerSave().levelSaveData.highestLevel = 2;
    PlayerSave().vybsSaveData.isLinked = true;
    EXPECT_THAT(Offered(), ElementsAre(true, true, false));
}

// An unescaped & would start a new parameter, # would cut the link off, and {0} could pass for a
// placeholder of the link. The ids have to be set before Identify(), which looks them up.
TEST_F(LinkPartnersTest, EscapeWhatTheyPutIntoLinks) {
    Attributor().deviceId = "a&b/{0}";
    Attributor().advertisingId = "g#d";
    Config().fluent_link = "app://f/{platform}?t={app_token}&id={adjust_id}";
    Identify();
    for (PartnerLinkController* partner : Partners()) partner->OpenUrl();

    const std::string id = "a%26b%2F%7B0%7D";
    EXPECT_THAT(OpenedUrls(),
                ElementsAre(AllOf(HasSubstr("&click_id=" + id), EndsWith("&sub2=popup&gaid=g%23d&account_id=" + id)),
                            "app://f/android?t=sandbox-attribution-app&id=" + id,
                            EndsWith("&adid=" + id + "&_forward_params=2")));
}

// The next test opens a Vybs link without looking up ids, so here it is the {1} that cannot be
// filled. A link that fails must not start the return check either: 100 seconds away would
// otherwise be long enough to pay.
TEST_F(LinkPartnersTest, ALinkThatCannotBeMadeOpensAndPaysNothing) {
    Config().fluent_link = "app://f/{platform}";
    Config().vybs_url_android = "app://v/{1}";
    VybsController::Instance()->OpenUrl();
    FluentController::Instance()->OpenUrl();
    Frames(2);
    EXPECT_EQ(Toast(), "Connection failed. Try again later.");
    Away(100);
    EXPECT_THAT(OpenedUrls(), IsEmpty());
    EXPECT_EQ(Held(ItemType::Gold), 0);
}

// The first return settles the link. After 29.5 seconds it fails, reported as "29" with the
// fraction cut off, and the 100 seconds that follow cannot make up for it. A new link pays at
// exactly 30 seconds, and only once: 500, not 1000.
TEST_F(LinkPartnersTest, OnlyTheFirstReturnCountsAndTheCheckTimeIsEnough) {
    Config().vybs_url_android = "app://v";
    VybsController::Instance()->OpenUrl();
    Away(29.5);
    Away(100);
    EXPECT_EQ(Reported("vybs_check_failed").at(0).at("duration"), "29");
    EXPECT_EQ(Held(ItemType::Gold), 0);

    VybsController::Instance()->OpenUrl();
    Away(30);
    Away(30);
    EXPECT_EQ(Held(ItemType::Gold), 500);
}

class OverlayTest : public OffersTest {
protected:
    using Overlay = MistplayController;

    // Level 11 is the first one above the configured 10, so a test only has to take away the
    // condition it is about.
    void SetUp() override {
        OffersTest::SetUp();
        StartServices();
        Prefs::SetInt("incentuser", 1);
        Config().mistplay_enable = 1;
        Config().Show_mistplay_level = 10;
        Level() = 11;
        home->SetActive(true);
    }

    // Returns a reference into the save, so assigning to Level() changes the player's level
    // directly.
    static int& Level() { return PlayerSave().levelSaveData.highestLevel; }

    // Moves the clock before it looks, so calls in a row add up: 0.5 and then 0.2 looks at 0.7
    // seconds.
    bool StickerShowsAfter(double seconds) {
        Run(seconds);
        return CanPress("PartnerSticker");
    }
};

// Level 10 is not above 10, and a switch value of 2 does not count as on. After HideHex() a second
// launch only brings the sticker back, so a single launch event is recorded.
TEST_F(OverlayTest, LaunchesOnceAndOnlyWhenSwitchedOnAboveItsLevel) {
    Level() = 10;
    Overlay::LaunchHex();
    Level() = 11;
    Config().mistplay_enable = 2;
    Overlay::LaunchHex();
    EXPECT_FALSE(StickerShowsAfter(1));

    Config().mistplay_enable = 1;
    Overlay::LaunchHex();
    EXPECT_TRUE(StickerShowsAfter(1));
    Overlay::HideHex();
    EXPECT_FALSE(StickerShowsAfter(0.1));
    Overlay::LaunchHex();
    EXPECT_TRUE(StickerShowsAfter(0.1));
    EXPECT_EQ(CountEvents("playToEarn", "launch"), 1);
}

// After an ad the sticker returns with a delay of between 0.5 and 0.7 seconds. Hiding the overlay
// during that delay must cancel the pending return.
TEST_F(OverlayTest, GivesWayToAdsAndStaysOffTheTable) {
    Overlay::LaunchHex();
    Overlay::SuppressHexForAd();
    EXPECT_FALSE(StickerShowsAfter(1));
    Overlay::RestoreHexAfterAd();
    EXPECT_FALSE(StickerShowsAfter(0.5));
    EXPECT_TRUE(StickerShowsAfter(0.2));

    Overlay::SuppressHexForAd();
    Overlay::RestoreHexAfterAd();
    Overlay::HideHex();
    EXPECT_FALSE(StickerShowsAfter(1));
}

// The forced launch ignores the level, which is 1 here.
TEST_F(OverlayTest, HoldsTheBannerBackUntilATouchOrAReturn) {
    Level() = 1;
    Overlay::ForceLaunchAndShowMilestone();
    Run(1);
    EXPECT_TRUE(Overlay::IsBannerSuppressed());
    Press("Close");
    Frames(2);
    EXPECT_FALSE(Overlay::IsBannerSuppressed());

    // With this item held, closing no longer lifts the hold on the banner, but coming back to the
    // game does.
    Saves().AddItem(ItemType::NoAdsForever, 1);
    Press("PartnerSticker");
    Frames(2);
    Press("Close");
    Frames(2);
    EXPECT_TRUE(Overlay::IsBannerSuppressed());
    Away(1);
    Frames(2);
    EXPECT_FALSE(Overlay::IsBannerSuppressed());
}

// The label names the first level that unlocks, the configured 10 plus one. At level 3 the button
// is visible but opens nothing; from level 4 it opens the info. Once the partner is linked, the
// button disappears within 1.1 seconds.
TEST_F(OverlayTest, TheHomeButtonFollowsTheLevelAndTheReward) {
    Level() = 3;
    AddPartnerButtons(*home);
    Frames(2);
    EXPECT_TRUE(Shows("Unlock at Lv.11"));
    EXPECT_FALSE(CanPress("Almedia") || CanPress("Fluent") || CanPress("Vybs"));
    Press("Mistplay");
    EXPECT_FALSE(IsPopupShown("PopupMistplayInfo"));

    Level() = 4;
    Press("Mistplay");
    WaitForOpening();
    EXPECT_TRUE(Shows("4/11"));
    Press("KeepPlaying");

    PlayerSave().mistplaySaveData.isLinked = true;
    Run(1.1);
    EXPECT_FALSE(CanPress("Mistplay"));
}

// The backdrop is fully opaque only over another panel. The last round, again without a panel,
// checks that the opaque state does not stick to the reused popup.
TEST_F(OverlayTest, TheInfoHidesAPanelBeneathItButOnlyDimsTheHome) {
    struct PanelBeneath final : BasePopup {
        void Build() override { BuildPanel(Phrase::Fixed("Beneath")); }
    };
    auto& beneath = SpawnPopup<PanelBeneath>(Kit::CreateCanvas("Beneath", CanvasOrder::kPopups));
    PopupMistplayInfo& info = TopCanvas::Instance()->popupMistplayInfo();
    const auto backdrop = [&info] { return info.GetNode().Find("Backdrop")->Get<Image>()->color.a; };

    for (const bool overPanel : {false, true, false}) {
        if (overPanel) beneath.Show();
        info.Show();
        Frames();
        EXPECT_EQ(backdrop() == 1, overPanel);
        info.Hide();
        beneath.Hide();
    }
}

// The percentage is the level over the unlock level, rounded down: 10 of 11 gives 90%, 60 of 101
// gives 59%, 1 of 1 gives 100%. Only reaching the unlock level exactly runs the callback and opens
// the unlock popup; at 12 of 11 the bar hides.
TEST_F(OverlayTest, TheBarFillsTowardTheUnlock) {
    struct Case {
        int lastLockedLevel;
        int level;
        const char* text;
        bool unlocks;
    };
    // One bar serves all cases, so Load() must also bring it back after the case that hid it.
    auto& bar = home->Spawn<MistplayProgressBar>("Bar");
    for (const Case& one : {Case{10, 10, "90%", false}, Case{100, 60, "59%", false}, Case{10, 12, nullptr, false},
                            Case{10, 11, "100%", true}, Case{0, 1, "100%", true}}) {
        Config().Show_mistplay_level = one.lastLockedLevel;
        Level() = one.level;
        bool unlocked = false;
        bar.Load([&unlocked] { unlocked = true; });
        Run(2.2);
        EXPECT_EQ(unlocked, one.unlocks) << one.level;
        EXPECT_EQ(IsPopupShown("PopupUnlockMistplay"), one.unlocks) << one.level;
        if (one.unlocks) {
            Press("Continue");
            EXPECT_TRUE(StickerShowsAfter(1));
            Press("Close");
        }
        // A null text stands for a bar that is not shown at all.
        EXPECT_TRUE(one.text ? Shows(one.text) : !bar.GetNode().IsActive()) << one.level;
    }
}

}  // namespace
}  // namespace frellow
