/*
 * Covers rewards that reach the player outside a purchase: the popup that shows them, daily jobs,
 * chests, the offline reward and free gold. The tests set the saved records or the configuration
 * directly, move the clock, press the buttons and then compare the amounts held. Showing a reward
 * and granting it are separate steps, so many tests check the popup's wording and the holdings
 * independently. Free gold has a fixture of its own, because its offer depends on services and on
 * timings counted inside a level.
 */
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "economy/chests/chest_slider.h"
#include "economy/chests/open_chest_handler.h"
#include "economy/rewards/cron_jobs_controller.h"
#include "economy/rewards/free_gold_gameplay_controller.h"
#include "economy/rewards/popup_offline_reward.h"
#include "economy/rewards/popup_receive_reward.h"
#include "foundation/core/date_time_helper.h"
#include "foundation/records/item_type.h"
#include "foundation/records/reward_item_data.h"
#include "foundation/records/shop_pack_id.h"
#include "foundation/save/cron_job_data.h"
#include "foundation/save/save_controller.h"
#include "foundation/save/save_data.h"
#include "tests/economy/support/economy_test.h"
#include "ui/kit/kit.h"

namespace frellow {
namespace {

using enum ItemType;
using testing::ElementsAre;
using RewardsTest = EconomyTest;

// Requests are served in order of arrival. The callback of the first asks for another while two
// are already waiting, so "d" comes after "b" and "c".
TEST_F(RewardsTest, RequestsTakeTurnsAndOneFromACallbackGoesLast) {
    PopupReceiveReward& popup = Top().popupReceiveReward();
    std::string closed;
    popup.Show({{Gold, 1}, {Gem, 2}}, [&] {
        closed += "a";
        popup.Show(RewardItemData{Gold, 4}, [&] { closed += "d"; });
    });
    // An empty request shows nothing, yet its callback still runs when its turn comes.
    popup.Show(std::vector<RewardItemData>(), [&] { closed += "b"; });
    popup.Show(RewardItemData{Gold, 3}, [&] { closed += "c"; });

    EXPECT_THAT(CollectRewards(), ElementsAre("Gold +1", "Gems +2", "Gold +3", "Gold +4"));
    EXPECT_EQ(closed, "abcd");
    // The popup merely displays; granting is left to whoever asks for it.
    EXPECT_EQ(Held(Gold), 0);
}

// The third field carries what an amount can't: seconds for unlimited lives, where 7200 reads as
// "2 hours", and the name of the set for Aces.
TEST_F(RewardsTest, EachKindIsWordedInItsOwnWay) {
    Top().popupReceiveReward().Show(
        {{Daily_Gem, 5}, {NoAdsForever, 1}, {Unlimited_Stamina_Classic, 1, "7200"}, {Ace_Card, 1, "Cat"}});
    EXPECT_THAT(CollectRewards(), ElementsAre("5 gems a day", "No ads", "2 hours", "The Cat Aces"));
}

// The press lands one step after showing, while the popup is still growing. It can't close at
// once, but the tap must be remembered and close it within 0.3 seconds.
TEST_F(RewardsTest, ATapDuringThePopInCounts) {
    Top().popupReceiveReward().Show(RewardItemData{Gold, 1});
    Frames();
    Press("Collect");
    EXPECT_TRUE(IsPopupShown("PopupReceiveReward"));
    Run(0.3);
    EXPECT_FALSE(IsPopupShown("PopupReceiveReward"));
}

// The last login was 71 hours ago, which makes two whole days. The first job pays 2 x 5 = 10. The
// second ended 41 hours ago, 30 hours after that login, so it pays one day, 100. The inactive job
// pays nothing, and the total is 110.
TEST_F(RewardsTest, DailyJobsPayWholeDaysUpToTheirEnd) {
    const DateTime now = DateTimeHelper::Instance()->GetTimeNow();
    const auto job = [](int gems, DateTime end, ShopPackId pack, bool isActive = true) -> CronJobData {
        return {.ExcuteType = ExcuteType::ResetOnNewDay,
                .ExpiredDate = end,
                .IsActive = isActive,
                .listRewards = {{Gem, gems}},
                .Source = pack};
    };
    PlayerSave().lastLogedInDate = now.AddHours(-71);
    PlayerSave().ListCronJobs = {job(5, now.AddDays(9), ShopPackId::gold_bundle),
                                 job(100, now.AddHours(-41), ShopPackId::hint_bundle),
                                 job(1000, now.AddDays(9), ShopPackId::undo_bundle, false)};

    CronJobsController::Instance()->Initialize();
    // Repeated on purpose: the days already paid must not be paid again.
    CronJobsController::Instance()->Initialize();
    EXPECT_EQ(Held(Gem), 110);
    EXPECT_EQ(PlayerSave().ListCronJobs.size(), 2u);

    Run(0.5);
    // Each job gets a popup that names its source, so the two payments are not merged.
    EXPECT_TRUE(Shows("Reward from Pile of gold"));
    Press("Collect");
    Run(0.5);
    EXPECT_TRUE(Shows("Reward from Hint bundle"));
    EXPECT_THAT(CollectRewards(), ElementsAre("Gems +100"));
}

// Goes straight to the daily pass without Initialize(). From 49 hours two whole days are due, paid
// as a single reward of 2 x 5 = 10; a day paid twice would raise the sum.
TEST_F(RewardsTest, AFirstPassAskedForByDatePaysEachDayOnce) {
    const DateTime now = DateTimeHelper::Instance()->GetTimeNow();
    PlayerSave().lastLogedInDate = now.AddHours(-49);
    PlayerSave().ListCronJobs = {{.ExcuteType = ExcuteType::ResetOnNewDay,
                                  .ExpiredDate = now.AddDays(9),
                                  .IsActive = true,
                                  .listRewards = {{Gem, 5}},
                                  .Source = ShopPackId::gold_bundle}};

    CronJobsController::Instance()->ResetOnNewDay(now);
    EXPECT_EQ(Held(Gem), 10);
    EXPECT_THAT(CollectRewards(), ElementsAre("Gems +10"));
}

TEST_F(RewardsTest, AChestFillsOpensAndPaysOnce) {
    Node& screen = Kit::CreateCanvas("Screen", CanvasOrder::kHud);
    auto& bar = screen.Spawn<ChestSlider>("Bar");
    auto& handler = screen.Spawn<OpenChestHandler>("Chest");
    ChestData& chest = PlayerSave().chestDatas.front();
    chest.currentCounter = 5;

    bar.Load(chest, 3, 5, true, 1);
    // The bar still shows the old count after 0.9 seconds and has reached the new one by 1.6, so
    // both ends of the change are seen.
    Run(0.9);
    EXPECT_TRUE(Shows("3/5"));
    Run(0.7);
    EXPECT_TRUE(Shows("5/5"));

    int completions = 0;
    // Loads the chest twice, as a screen might; the completion callback may still run just once.
    for (int time = 0; time < 2; ++time)
        handler.Load(chest, bar, Wares().GetChestConfig(chest).reward, [&] { ++completions; });
    Run(2.5);
    Press("Claim");
    EXPECT_THAT(CollectRewards(), ElementsAre("Gems +5"));
    // A second press on the claimed chest must add nothing to the 5 gems.
    Press("Claim");
    EXPECT_EQ(Held(Gem), 5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(chest, (ChestData{ChestType::GemChest, 0, 1}));
}

// Neither the check nor the popup's own Show() may bring it up. The claims are tested by calling
// the base class's Show() explicitly, which goes around that refusal.
TEST_F(RewardsTest, TheOfflineRewardNeverComesByItselfAndEachClaimEndsItsStack) {
    StartServices();
    PopupOfflineReward& popup = Top().popupOfflineReward();
    popup.CheckAndShow();
    popup.Show();
    Run(1);
    EXPECT_FALSE(popup.IsShown());

    OfflineRewardData& record = PlayerSave().offlineRewardData;
    for (const char* button : {"Claim", "Ad"}) {
        // Filled again for each button, because each claim must bring it back to zero.
        record.stackTime = 40;
        popup.BasePopup::Show();
        WaitForOpening();
        Press(button);
        if (std::string_view(button) == "Ad") WatchAd();
        Run(1);
        EXPECT_FALSE(popup.IsShown()) << button;
        EXPECT_EQ(record.stackTime, 0) << button;
    }
    EXPECT_EQ(Held(Gold), 0);
    EXPECT_EQ(Reported("offline_earnings_interstitial").at(0).at("reward"), 0);
    EXPECT_EQ(Reported("offline_earnings_claim").at(0).at("action"), "Rv");
    EXPECT_EQ(CountReported("offline_earnings_RV"), 1);
}

// The offer starts at level 5. An interval of 3 adds level 8, zero leaves the start alone, and -1
// offers it from there on at each level. Staying below 10 keeps the joined digits unambiguous.
TEST(FreeGoldLevels, FollowTheInterval) {
    const auto levels = [](int interval) {
        std::string offered;
        for (int level = 1; level <= 9; ++level) {
            if (FreeGoldGameplayController::IsOfferLevel({.levelStart = 5, .levelInterval = interval}, level))
                offered += std::to_string(level);
        }
        return offered;
    };
    EXPECT_EQ(levels(3), "58");
    EXPECT_EQ(levels(0), "5");
    EXPECT_EQ(levels(-1), "56789");
}

class FreeGoldTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        StartServices();
        Config().freeGoldGameplayConfig = {
            .goldNumber = 70, .timeOnScreen = 15, .levelStart = 1, .levelInterval = 1, .timeFromStart = 5};
    }

    // Stops with the ad watched and the reward not yet collected, so that each test can choose how
    // the gold finally arrives. The offer is due after 5 seconds, hence the limit of 7. The double
    // tap must not pay twice.
    void EarnInLevel() {
        Deal();
        ASSERT_TRUE(RunUntil([this] { return CanPress("FreeGold"); }, 7));
        WaitForOpening();
        DoublePress("FreeGold");
        WatchAd();
    }
};

TEST_F(FreeGoldTest, TheOfferComesLateOutlastsAnAdClosedEarlyAndLeavesByItself) {
    Deal();
    EXPECT_FALSE(CanPress("FreeGold"));
    ASSERT_TRUE(RunUntil([this] { return CanPress("FreeGold"); }, 7));
    WaitForOpening();
    Press("FreeGold");
    CloseAdEarly();
    EXPECT_FALSE(Table().IsPaused());
    // The offer lasts 15 seconds: it is still there after 13 and gone after 3 more.
    Run(13);
    EXPECT_TRUE(CanPress("FreeGold"));
    Run(3);
    EXPECT_FALSE(CanPress("FreeGold"));
}

// Closing the popup doesn't credit the gold by itself; it must have arrived by the time the next
// level has been running.
TEST_F(FreeGoldTest, ArrivesAfterThePopupEvenWhenTheLevelIsLeftAndIsNotOfferedAgain) {
    EarnInLevel();
    EXPECT_THAT(CollectRewards(), ElementsAre("Gold +70"));
    EXPECT_EQ(Held(Gold), 0);

    Deal();
    // Eight seconds is longer than the offer needs to appear, so its absence means it was
    // withheld.
    EXPECT_FALSE(RunUntil([this] { return CanPress("FreeGold"); }, 8));
    EXPECT_EQ(Held(Gold), 70);
}

// Quits before the reward is collected; the gold must be there after the restart.
TEST_F(FreeGoldTest, IsPaidWhenTheGameQuitsFirst) {
    EarnInLevel();
    Relaunch();
    EXPECT_EQ(Held(Gold), 70);
}

// The wait is 5400 seconds. After 1820 away, 3580 remain, or 59:40, and the moments spent
// collecting bring the clock into the 59:30s. Another 3600 seconds away outlasts the rest.
TEST_F(FreeGoldTest, TheShopsIsPaidOnceAcrossAPauseAndThenCoolsDown) {
    Config().freeGoldShopConfig = {.goldNumber = 100, .cooldownTime = 90 * 60};
    OpenShopAt("Ad");
    Press("Ad");
    WatchAd();
    Away(30 * 60 + 20);
    EXPECT_EQ(Held(Gold), 100);

    // The gold was already paid during the pause, so collecting must not add it again.
    CollectRewards();
    Run(1);
    EXPECT_EQ(Held(Gold), 100);
    EXPECT_FALSE(CanPress("Ad"));
    EXPECT_TRUE(Shows("59:3"));

    Away(60 * 60);
    Run(1.1);
    EXPECT_TRUE(CanPress("Ad"));
}

}  // namespace

}  // namespace frellow
