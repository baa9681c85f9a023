/*
 * Feeds reward texts, popup actions and stored campaigns to the message code and checks what the
 * player ends up holding or seeing. Process runs one button action for `campaign`. Store saves
 * that campaign and announces it, so a test that edits `campaign` calls Store again to bring the
 * change to the lobby button.
 */
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "economy/messages/fiam_lobby_button.h"
#include "economy/messages/fiam_popup_handler.h"
#include "engine/files/prefs.h"
#include "foundation/core/event_bus.h"
#include "foundation/core/game_constant.h"
#include "foundation/records/item_type.h"
#include "platform/store/store.h"
#include "services/messaging/fiam_manager.h"
#include "services/messaging/popup_data.h"
#include "tests/economy/support/economy_test.h"
#include "ui/kit/kit.h"

namespace frellow {
namespace {

using enum Messaging::PopupButtonActionType;
using testing::ElementsAre;

class MessagesTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        StartServices();
    }

    void Process(Messaging::PopupButtonActionType action, std::string parameter) const {
        FIAMPopupHandler().Process(Messaging::PopupButton{"", action, std::move(parameter)}, campaign);
    }

    void Store(const std::optional<Messaging::PopupButton>& okButton = {}) {
        Messaging::FIAMManager::Instance()->SaveCampaigns({{.OkButton = okButton, .Metadata = campaign}});
        EventSystemServiceStatic::DispatchAll(GameConstant::BatchEventName::OnUpdateFiamData);
        Run(1.1);
    }

    Messaging::Metadata campaign{.CampaignName = "Spring", .Rewards = "Gem:2"};
};

TEST_F(MessagesTest, RewardsThatDoNotReadAreSkipped) {
    // The first and last entries add up to 101 gold, spaces and all. 15 names the tickets by
    // number, and its third part is ignored. The rest are skipped: unknown or lowercase names, no
    // amount, or one that is not a number.
    FIAMPopupHandler::AddRewards(" Gold:100 ;Gems:5;gold:1;Hint_Booster;Gem:x;15:2:extra;Gold:1;");
    EXPECT_THAT(CollectRewards(), ElementsAre("Gold +101", "Skip tickets +2"));
    EXPECT_EQ(Held(ItemType::Gold), 101);
}

TEST_F(MessagesTest, AnAmountBelowOneOrANumberThatNamesNoItemTakesNothing) {
    const int gold = Held(ItemType::Gold);
    FIAMPopupHandler::AddRewards("Gold:-500;99:5;Hint_Booster:2;Gem:0;-2:3");
    EXPECT_THAT(CollectRewards(), ElementsAre("Hint +2"));
    EXPECT_EQ(Held(ItemType::Gold), gold);
    EXPECT_EQ(Held(ItemType::Gem), 0);
    // Each bad entry is logged once, with its own text.
    for (const char* entry : {"Gold:-500", "99:5", "Gem:0", "-2:3"}) {
        EXPECT_EQ(Logged(fmt::format("[FIAMPopupHandler] Skipping the reward \"{}\"", entry)), 1) << entry;
    }
}

TEST_F(MessagesTest, APriceInGoldMustBeSoundAndAffordable) {
    Hold(ItemType::Gold, 499);
    // Prices that are negative, empty or not numbers end without even a notice.
    for (const char* price : {"-500", "", "much"}) Process(PurchaseWithCoins, price);
    EXPECT_THAT(ShownPopups(), testing::IsEmpty());

    // One more than is held: a notice appears, and neither gold nor gems move.
    Process(PurchaseWithCoins, "500");
    EXPECT_THAT(ShownPopups(), ElementsAre("PopupAdNotify"));
    EXPECT_EQ(Held(ItemType::Gold), 499);
    EXPECT_EQ(Held(ItemType::Gem), 0);

    Process(PurchaseWithCoins, "499");
    EXPECT_EQ(Held(ItemType::Gold), 0);
    EXPECT_EQ(Held(ItemType::Gem), 2);
}

TEST_F(MessagesTest, AnAdPaysOnlyWhenWatchedAndAProductIsCountedOnDisk) {
    Process(ShowRewardedVideo, "");
    CloseAdEarly();
    Run(2);
    Process(ShowRewardedVideo, "");
    WatchAd();
    EXPECT_THAT(CollectRewards(), ElementsAre("Gems +2"));

    // Adds 2 gems to the 2 from the watched ad. Killing and relaunching shows that the 4 and the
    // purchase count were on disk.
    Process(Purchase, "spring.pack");
    CollectRewards();
    Kill();
    Launch();
    EXPECT_EQ(Held(ItemType::Gem), 4);
    EXPECT_EQ(Prefs::GetInt("FIAM_PurchasedTime_Spring_spring.pack"), 1);
}

TEST_F(MessagesTest, TheLobbyButtonStandsForACampaignUntilItEnds) {
    AddCampaignButton(Kit::CreateCanvas("Home", CanvasOrder::kHud));
    Frames(2);
    EXPECT_FALSE(CanPress("Campaign"));

    Store();
    EXPECT_TRUE(Shows("Spring"));

    // One hour is 3600 seconds, so 10 are left. Store runs 1.1 of them, which brings the countdown
    // to single seconds, and eleven more end it.
    campaign.ReceivedAtUtc = DateTime::UtcNow().AddSeconds(-3590);
    campaign.CampaignDurationInHours = 1;
    Store();
    EXPECT_FALSE(Shows("Spring"));
    EXPECT_TRUE(Shows("00:00:0"));
    Run(11);
    EXPECT_FALSE(CanPress("Campaign"));
}

TEST_F(MessagesTest, ACampaignBoughtToItsLimitIsDropped) {
    campaign.CustomParams = "PurchaseLimit:2";
    Store(Messaging::PopupButton{"", PurchaseWithCoins, "0"});
    // The limit is 2: after the first purchase the campaign is still stored, after the second it
    // is gone.
    for (const std::size_t left : {1, 0}) {
        Process(PurchaseWithCoins, "0");
        EXPECT_EQ(Messaging::FIAMManager::Instance()->LoadCampaigns().size(), left);
    }
}

}  // namespace

}  // namespace frellow
