/*
 * Checks that the player's progress survives quits, kills, failed writes and damaged or older
 * files, and that the changes made through Saves() keep its rules. Tests alter PlayerSave() in
 * memory or put a file on disk, then restart the game or save, and look at both the data and the
 * text written. Relaunch stores the data on its way out, whereas Kill loses whatever was not yet
 * written. The last tests cover ace sets, purchases, VIP cards and the lives that return with
 * time.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/files/files.h"
#include "foundation/core/date_time_helper.h"
#include "foundation/core/event_bus.h"
#include "foundation/save/save_file.h"
#include "tests/foundation/support/foundation_test.h"

namespace frellow {
namespace {

using testing::ElementsAre;

class SaveTest : public FoundationTest {
protected:
    void LaunchWith(std::string_view file) {
        // The running game has to end first and without saving, or its own save could replace the
        // file placed here. The temporary stream closes at the end of its statement, so the text
        // is complete before the launch reads it.
        Kill();
        std::ofstream(folder.Path() / "save.dat") << file;
        Launch();
    }

    static std::string OnDisk(std::string_view name = "save.dat") {
        // Gives a missing file a text of its own, so that it can be told from an empty one.
        return Files::Read(Files::DataFolder() / name).value_or("no file");
    }
    static DateTime Now() { return DateTimeHelper::Instance()->GetTimeNow(); }
};

/// No field holds what a new or an empty save would give it.
SaveData VeteranSave() {
    // The odd time of day and the small extra TimeSpan bring out any rounding of a date on its way
    // through the file. Each call uses another day, so two mixed-up dates do not pass.
    const auto day = [](int number) { return DateTime(2026, 3, number, 4, 5, 6) + TimeSpan(789); };
    StaminaInfo lives;
    lives.stamina = 2;
    lives.timeToRegainStamina = day(1);
    lives.gameMode = GameMode::Classic;
    lives.maxStamina = 7;
    // The values are matched to the members by position, so a member added to SaveData needs its
    // value here at the same place. Left out at the end, it would silently get its default.
    // Numbers such as 5'000'000'000 do not fit in 32 bits, and the string with an accent, a quote
    // and a line break tests the escaping.
    return {true,
            5'000'000'000,
            true,
            {57},
            {"grandel.no.ads", "é\"\n"},
            {false, false, false},
            {1, 2},
            {6'000'000'000, 3, 4, 5, 6, 7},
            true,
            "Bg_2",
            "Nail_3",
            {"Bg_2"},
            {"Nail_3"},
            {{ChestType::BoosterChest, 8, 9}},
            {10},
            11,
            12,
            13,
            -14,
            15,
            lives,
            {{"job",
              ExcuteType::SpecificTime,
              day(2),
              day(3),
              day(4),
              true,
              {{ItemType::Ace_Card, 1, "Cat"}},
              ShopPackId::halloween,
              "more"}},
            day(5),
            {{{day(6), day(7), ShopPackId::gold_bundle, "card"}}, {{ShopPackId::hint_bundle, 16}}},
            {17},
            18,
            19,
            20,
            21,
            true,
            22,
            true,
            true,
            true,
            {AceCardType::Cat, AceCardType::Zombie},
            AceCardType::Zombie,
            day(8),
            23,
            24,
            25,
            26,
            {day(9), day(10), day(11), 27, true},
            {true, 28},
            {true, 29},
            {true, 30},
            {true, 31},
            {true, 32, 33, 34, day(12)},
            true,
            true};
}

TEST_F(SaveTest, EveryFieldComesBackAfterAQuit) {
    PlayerSave() = VeteranSave();
    Relaunch();
    EXPECT_TRUE(PlayerSave() == VeteranSave());
    EXPECT_EQ(Logged("Game data loaded!"), 1);

    const auto file = nlohmann::json::parse(OnDisk());
    // Pins the number of top-level keys, so a field added or dropped has to be acknowledged here.
    EXPECT_EQ(file.size(), 49u);
    EXPECT_EQ(file["levelSaveData"]["highestLevel"], 57);
    // Enum values are stored as numbers, Zombie as 10. Renumbering them would change what existing
    // saves mean.
    EXPECT_EQ(file["currentAceCard"], 10);
}

TEST_F(SaveTest, AFirstRunStartsAtLevelOneWithFullLives) {
    const SaveData& save = PlayerSave();
    EXPECT_TRUE(save.isFirstTime);
    EXPECT_EQ(save.day0, -1);
    EXPECT_EQ(save.levelSaveData.highestLevel, 1);
    EXPECT_EQ(save.classicModeStaminaInfo.stamina, 5);
    EXPECT_EQ(save.gold, 0);
    // A missing file is a normal first run and not a damaged save, so nothing is set aside.
    EXPECT_EQ(OnDisk("save.dat.bad"), "no file");
}

TEST_F(SaveTest, AnOlderSaveIsCompleted) {
    // Covers three differences at once: fields that are absent, a null where a record belongs, and
    // a key that is not known. The first two are filled with defaults and the last is ignored.
    LaunchWith(R"({"levelSaveData": {"highestLevel": 57}, "settingData": null, "fieldOfTheFuture": [1]})");
    const SaveData& save = PlayerSave();
    // The file does not hold this flag. Having loaded a save at all is what makes the player not
    // new.
    EXPECT_FALSE(save.isFirstTime);
    EXPECT_EQ(save.levelSaveData.highestLevel, 57);
    EXPECT_TRUE(save.settingData.isBgmOn && save.settingData.isSfxOn && save.settingData.isVibrateOn);
    EXPECT_THAT(save.unlockedNails, ElementsAre("Nail_1"));
    EXPECT_EQ(save.currentNailId, "Nail_1");
    EXPECT_THAT(save.chestDatas, ElementsAre(ChestData{ChestType::GemChest}, ChestData{ChestType::BoosterChest}));
    EXPECT_EQ(save.classicModeStaminaInfo.stamina, 5);
    EXPECT_EQ(save.classicModeStaminaInfo.gameMode, GameMode::Classic);
    // Filled in from the player's own progress, level 57, and not with a fixed default.
    EXPECT_EQ(save.halloweenBundleData.lastAutoPopupLevel, 57);
    EXPECT_EQ(save.halloweenBundleData.lastPopupTime, DateTime::Now());
}

TEST_F(SaveTest, AnUnreadableSaveIsKeptBesideTheNewOne) {
    // A file cut short, an empty one, a null, a wrong root, a wrong type, and a number above the
    // 32-bit limit of 2147483647. Each is set aside under the next free name, so an earlier copy
    // is not overwritten.
    const std::pair<const char*, const char*> cases[] = {{R"({"gold": 12)", "save.dat.bad"},
                                                         {"", "save.dat.bad.2"},
                                                         {"null", "save.dat.bad.3"},
                                                         {"[1]", "save.dat.bad.4"},
                                                         {R"({"gold": "x"})", "save.dat.bad.5"},
                                                         {R"({"gold": 3000000000})", "save.dat.bad.6"}};
    for (const auto& [file, keptAs] : cases) {
        LaunchWith(file);
        EXPECT_TRUE(PlayerSave().isFirstTime) << file;
        // Writes the new save first, to show that it replaces save.dat and leaves the copy alone.
        Saves().Save();
        EXPECT_EQ(OnDisk(keptAs), file);
    }
    EXPECT_EQ(OnDisk("save.dat.bad"), cases[0].first);
}

TEST_F(SaveTest, AWriteThatFailsAtAnyStepLeavesAWholeFile) {
    using enum Files::WriteStep;
    for (const Files::WriteStep failing : {Open, Write, Sync, Rename, SyncFolder}) {
        Saves().Save();
        const std::string before = OnDisk();
        // Changes the data in each round, so the old and the new text differ and the check can
        // tell which one is on disk.
        ++PlayerSave().gold;
        const std::string after = SaveFile::Write(PlayerSave());

        Files::InjectFaults([failing](Files::WriteStep step, const Files::Path&) { return step == failing; });
        Saves().Save();
        // Up to and including Rename a failure leaves the old file in place. SyncFolder comes
        // after the rename, so the new content is already there when it fails.
        EXPECT_EQ(OnDisk(), failing == SyncFolder ? after : before);

        // Replaces the failing hook with one that lets every step pass. The save that follows
        // shows that nothing left by the failed try gets in its way.
        Files::InjectFaults([](Files::WriteStep, const Files::Path&) { return false; });
        Saves().Save();
        EXPECT_EQ(OnDisk(), after);
    }
    // One for each step, so a failed SyncFolder is reported too, although the new file is
    // readable.
    EXPECT_EQ(Logged("Save file failed: "), 5);
}

TEST_F(SaveTest, AListenerOfTheWriteCannotFailIt) {
    Saves().saved.Connect(owner, [] { throw std::runtime_error("The listener fails."); });
    ++PlayerSave().gold;
    EXPECT_TRUE(Saves().Save());
    EXPECT_EQ(OnDisk(), SaveFile::Write(PlayerSave()));
    // Tells the fixture to expect the one exception that the listener throws.
    expectedExceptions = 1;
}

TEST_F(SaveTest, GoingToTheBackgroundWritesWhatAKillWouldLose) {
    PlayerSave().gold = 1;
    engine->SetInBackground(true);
    PlayerSave().gold = 2;
    // A kill does not save, so the 2 is lost and the 1 written on going to the background comes
    // back.
    Kill();
    Launch();
    EXPECT_EQ(PlayerSave().gold, 1);
}

TEST_F(SaveTest, OnlyNamedAceSetsAreThemes) {
    Saves().UnlockTheme("Cat", ThemeType::Skin);
    // Names of ace sets are matched by exact case, so "cat" unlocks nothing, and a skin called
    // "Cat" does not count as the ace set.
    Saves().UnlockTheme("cat", ThemeType::Ace_Card);
    Saves().SetCurrentTheme("Unicorn", ThemeType::Ace_Card);
    EXPECT_FALSE(Saves().IsUnlockTheme("Cat", ThemeType::Ace_Card));
    EXPECT_EQ(PlayerSave().currentAceCard, AceCardType::None);

    Saves().UnlockTheme("Cat", ThemeType::Ace_Card);
    // Unlocks the same set a second time by its enum value; the list must still hold it once.
    Saves().UnlockAceCard(AceCardType::Cat);
    Saves().SetCurrentTheme("Cat", ThemeType::Ace_Card);
    EXPECT_TRUE(Saves().IsUnlockTheme("Cat", ThemeType::Ace_Card));
    EXPECT_THAT(PlayerSave().unlockedAceCards, ElementsAre(AceCardType::Cat));
    EXPECT_EQ(PlayerSave().currentAceCard, AceCardType::Cat);
}

TEST_F(SaveTest, APackIsAnnouncedOnlyTheFirstTime) {
    std::vector<std::string> announced;
    EventSystemServiceStatic::AddListener(owner, "OnPurchaseIap", [&](std::string id) { announced.push_back(id); });
    for (const char* id : {"a", "b", "a"}) Saves().AddPurchasedPackId(id);
    EXPECT_THAT(announced, ElementsAre("a", "b"));
    EXPECT_EQ(PlayerSave().purchasedPackId, announced);
}

TEST_F(SaveTest, VipCardsAreRenewedAndDroppedWithTheJobsOnceExpired) {
    Saves().PurchaseVipCard(ShopPackId::gold_bundle);
    Saves().PurchaseVipCard(ShopPackId::hint_bundle);
    Saves().PurchaseVipCard(ShopPackId::undo_bundle);
    Away(1800);
    // The renewal comes halfway. After 3600 seconds in all, the two cards bought once have expired
    // and the renewed one still runs.
    Saves().PurchaseVipCard(ShopPackId::undo_bundle);
    Away(1800);
    // Marks the boundary: a job whose expiry equals the current time is dropped, one that has a
    // second left is kept.
    PlayerSave().ListCronJobs = {{.JobId = "over", .ExpiredDate = Now()},
                                 {.JobId = "running", .ExpiredDate = Now().AddSeconds(1)}};

    Saves().ValiateVipCard();
    const VipCardData& vip = PlayerSave().vipCardData;
    EXPECT_EQ(vip.PurchasedCards.size(), 1u);
    EXPECT_TRUE(Saves().IsPurchasedVipCard(ShopPackId::undo_bundle));
    // The tally of purchases outlives expiry and renewal, and the second purchase raised the
    // existing entry to 2.
    EXPECT_EQ(vip.PurchasedCardsCounter.back(), (VipCardBoughtCounter{ShopPackId::undo_bundle, 2}));
    EXPECT_THAT(PlayerSave().ListCronJobs, ElementsAre(testing::Field(&CronJobData::JobId, "running")));
}

TEST_F(SaveTest, LivesComeBackOneForEachStep) {
    StaminaConfigData rules{.maxStamina = 5, .recoveryTime = 1800};
    StaminaInfo lives(rules);
    // Takes more lives than there are; the count has to end at 0 and not at -4.
    lives.Minus(9);
    lives.ReCaculateStamina(rules);
    EXPECT_EQ(lives.stamina, 0);
    EXPECT_EQ(lives.timeToRegainStamina, Now().AddSeconds(1800));

    // A shorter recovery time also applies to a wait already under way: the 1800 seconds left are
    // cut to 600.
    rules.recoveryTime = 600;
    lives.ReCaculateStamina(rules);
    EXPECT_EQ(lives.timeToRegainStamina, Now().AddSeconds(600));

    // 1201 seconds cover two steps of 600 and one second of the third. Each call gives back at
    // most one life, so the third call finds none due.
    Away(2 * 600 + 1);
    for (const int expected : {1, 2, 2}) {
        lives.ReCaculateStamina(rules);
        EXPECT_EQ(lives.stamina, expected);
    }
    // Three hours hold 18 steps, yet the lives stop at the maximum of 5, after which the timer is
    // cleared to the zero time.
    Away(3 * 3600);
    for (const int expected : {3, 4, 5, 5}) {
        lives.ReCaculateStamina(rules);
        EXPECT_EQ(lives.stamina, expected);
    }
    EXPECT_EQ(lives.timeToRegainStamina, StaminaInfo::zeroTime());
}

}  // namespace
}  // namespace frellow
