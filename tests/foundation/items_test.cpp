/*
 * Checks the item counts in the save: where each is stored, which changes are announced, where the
 * counts stop and what special items set off. The fixture listens to the coin and item events and
 * writes both into one list, so that tests can compare content and order. Items are changed
 * through Saves() and mostly read back from the fields of the save, which shows an amount that
 * landed in the wrong place.
 */
#include <limits>

#include <gmock/gmock.h>

#include "foundation/core/date_time_helper.h"
#include "foundation/core/event_bus.h"
#include "tests/foundation/support/foundation_test.h"

namespace frellow {
namespace {

using enum ItemType;
using testing::ElementsAre;

class ItemsTest : public FoundationTest {
protected:
    void Assemble() override {
        FoundationTest::Assemble();
        EventSystemServiceStatic::AddListener(owner, "OnCoinChange", [this] { heard.emplace_back("coins"); });
        EventSystemServiceStatic::AddListener(owner, "OnChangeItemValue", [this](ItemType type, int amount) {
            heard.push_back(fmt::format("{} {}", NameOf(type), amount));
        });
    }

    // Holds "coins" for a coin event and the name and amount for an item event. It is not cleared
    // between steps, so an expected list covers the test from its start.
    std::vector<std::string> heard;
};

TEST_F(ItemsTest, EachCountedItemHasItsOwnField) {
    SaveData& save = PlayerSave();
    // Emptied first so that adding 9 gives exactly 9, as for the other items.
    save.classicModeStaminaInfo.stamina = 0;
    // The pairs hold references, so the loop sees the live fields and not copies from before the
    // change.
    const std::pair<ItemType, const int&> cases[] = {{Gold, save.gold},
                                                     {Gem, save.gem},
                                                     {Undo_Booster, save.undoBoosterRemain},
                                                     {Redo_Booster, save.redoBoosterRemain},
                                                     {Hint_Booster, save.hintBoosterRemain},
                                                     {Shuffle_Booster, save.shuffleBoosterRemain},
                                                     {Restart_Booster, save.restartBoosterRemain},
                                                     {AdsTicket, save.adsTicket},
                                                     {TravelCoin, save.travelCoin},
                                                     {Stamina_Classic, save.classicModeStaminaInfo.stamina}};
    for (const auto& [type, field] : cases) {
        Saves().AddItem(type, 9);
        EXPECT_EQ(field, 9) << NameOf(type);
        Saves().MinusItem(type, 10);
        // Taking 10 from 9 leaves most counts at -1. Travel coins are not taken at all and stay at
        // 9, and stamina stops at 0.
        EXPECT_EQ(Saves().GetItem(type), type == TravelCoin ? 9 : type == Stamina_Classic ? 0 : -1) << NameOf(type);
    }
}

TEST_F(ItemsTest, SpendsAreAlwaysAnnouncedAndGrantsWhenAsked) {
    // This silent grant is missing from the list below but still counts: 100 - 50 + 10 leaves 60
    // gold, while the earned total adds only the grants and reaches 110.
    Saves().AddItem(Gold, 100, false);
    Saves().MinusItem(Gold, 50);
    Saves().AddItem(Gold, 10, true);
    Saves().MinusItem(Card, 5);
    Saves().AddBooster(2, BoosterType::Restart);
    Saves().MinuBooster(1, BoosterType::Shuffle);
    EXPECT_THAT(
        heard, ElementsAre("coins", "Gold 50", "coins", "Gold 10", "Card 5", "Restart_Booster 2", "Shuffle_Booster 1"));
    EXPECT_EQ(PlayerSave().gold, 60);
    EXPECT_EQ(PlayerSave().totalCoinEarned, 110);
}

TEST_F(ItemsTest, CountsStopAtTheLimits) {
    using Limits = std::numeric_limits<int>;
    // One round takes the gems only to one above the lowest int, so it needs the second to push
    // them past the limit. Taking away the lowest int is a case of its own, since its negation
    // does not fit in an int.
    for (int round = 0; round < 2; ++round) {
        Saves().AddItem(Gold, Limits::max());
        Saves().MinusItem(Gem, Limits::max());
        Saves().MinusItem(Stamina_Classic, Limits::min());
    }
    EXPECT_EQ(PlayerSave().gold, Limits::max());
    EXPECT_EQ(PlayerSave().totalCoinEarned, Limits::max());
    EXPECT_EQ(PlayerSave().gem, Limits::min());
    EXPECT_EQ(Saves().GetItem(Stamina_Classic), Limits::max());
}

TEST_F(ItemsTest, AdRemovalsGoToTheHost) {
    // The host records one entry for each item, in the order they were added.
    for (const ItemType type : {NoAdsForever, No_Ad_24h, No_Ad_7_days, NoAds_Duration}) Saves().AddItem(type, 1);
    EXPECT_THAT(FoundationCalls().adRemovals,
                ElementsAre("forever", "grandel.no.ads.24h", "grandel.no.ads.for.week", "announced"));
}

TEST_F(ItemsTest, DailyGemsNeedTheirTermsAndPayTheFirstDayAtOnce) {
    // Without terms there is no end date or pack to build a job from, so none is stored.
    Saves().AddItem(Daily_Gem, 7, false);
    EXPECT_TRUE(PlayerSave().ListCronJobs.empty());

    const DateTime now = DateTimeHelper::Instance()->GetTimeNow();
    // The first seven gems are paid within this call, and their announcement comes before that of
    // the daily item itself.
    Saves().AddItem(Daily_Gem, 7, true, DailyGemTerms{now.AddDays(30), ShopPackId::gold_bundle});
    EXPECT_THAT(heard, ElementsAre("Gem 7", "Daily_Gem 7"));
    EXPECT_EQ(PlayerSave().gem, 7);
    const CronJobData& job = PlayerSave().ListCronJobs.at(0);
    EXPECT_THAT(job.JobId, testing::StartsWith("daily.diamond.6/15/26, 8:00:00"));
    // Only the beginning of the id is known in advance, so the job's own id goes into the expected
    // value and the other fields are compared in full.
    EXPECT_EQ(job, (CronJobData{job.JobId,
                                ExcuteType::ResetOnNewDay,
                                now,
                                now.AddDays(30),
                                DateTime(),
                                true,
                                {{Gem, 7}},
                                ShopPackId::gold_bundle}));
}

TEST_F(ItemsTest, TheStartingGrantIsSilentAndMadeOncePerInstall) {
    // Hints, restarts and tickets take these remote amounts, while undo and shuffle stay at 3.
    ApplyRemote({{"free_hints", "8"}, {"free_restart", "2"}, {"ads_ticket_default", "4"}});
    Relaunch();
    // Asks for the grant once more. If it were made twice, there would be 16 hints instead of 8.
    Saves().CheckAddFreeBooster();

    const SaveData& save = PlayerSave();
    EXPECT_THAT((std::vector{save.hintBoosterRemain, save.undoBoosterRemain, save.shuffleBoosterRemain,
                             save.restartBoosterRemain, save.redoBoosterRemain, save.adsTicket, save.totalCoinEarned}),
                ElementsAre(8, 3, 3, 2, 0, 4, 0));
    EXPECT_TRUE(heard.empty());

    Saves().AddItem(Gold, 1);
    // The starting money is left out of the earned total, 0 above, until the first gold is added;
    // then both count.
    EXPECT_EQ(save.totalCoinEarned, Config().intial_player_money + 1);
}

}  // namespace
}  // namespace frellow
