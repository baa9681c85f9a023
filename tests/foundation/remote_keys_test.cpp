/*
 * Checks how served text becomes the fields of Config(), and which values are refused, repaired or
 * replaced by the built-in ones that SceneConfig() returns. Most tests pass keys to ApplyRemote,
 * compare the fields and count warnings in the log. Those counts add up over a test, so a second
 * apply of a bad value expects a higher number. The later tests cover the goals of the levels and
 * the order in which level files are played, where a remote adjustment is laid over a fixed
 * sequence.
 */
#include <gmock/gmock.h>

#include "tests/foundation/support/foundation_test.h"

namespace frellow {
namespace {

using testing::ElementsAre;
using RemoteKeysTest = FoundationTest;

TEST_F(RemoteKeysTest, TheServicesFileServesJsonValuesAsText) {
    services = R"({"remoteConfig": {"hint_cost": 50, "enableAppOpenAd": true, "fluent_link": "https://a.invalid",
        "android_rv_ad_units": " one ,, two ,", "vybs_enable": 2, "win_coins_range": [1, 2],
        "Random_seed_offer": [{"offerId": "gold_bundle", "percent": 12.5}],
        "progressReward": [{"level": 5, "cardTypeAsString": "Cat"}, {"level": 9, "cardType": 4}],
        "inter_cooldown_schedule": [{"from_day": 1, "levels": [{"from_level": 2, "regular_cooldown": 30,
                                                                "initial_cooldown": null}]}]}})";
    // The services text is set first so that the new launch starts with it; ApplyRemote then needs
    // no values of its own.
    Relaunch();
    ApplyRemote();

    EXPECT_EQ(Config().hint_cost, 50);
    // The number 2 counts as true, so a flag may be served as any such nonzero number as well as a
    // JSON boolean.
    EXPECT_TRUE(Config().enableAppOpenAd && Config().vybs_enable);
    EXPECT_EQ(Config().fluent_link, "https://a.invalid");
    // Cutting " one ,, two ," at its commas gives two padded names and two blanks. The names are
    // trimmed and the blanks dropped.
    EXPECT_THAT(FoundationCalls().rewardedAdUnits, ElementsAre("one", "two"));
    EXPECT_THAT(Config().win_coins_range, ElementsAre(1, 2));
    // 12.5 has an exact binary form, so comparing floats for equality is sound here.
    EXPECT_EQ(Config().Random_seed_offer.at(0).percent, 12.5f);
    // A card can be given by name or by number: "Cat" in cardTypeAsString, or 4 in cardType, which
    // is Dog.
    EXPECT_EQ(FoundationCalls().progressRewards.at(0).CardType(), AceCardType::Cat);
    EXPECT_EQ(FoundationCalls().progressRewards.at(1).CardType(), AceCardType::Dog);
    const InterCooldownLevelEntry cooldown = Config().inter_cooldown_schedule.value().at(0).levels.at(0);
    // A null cooldown is read as -1 and does not spoil its entry, whose regular_cooldown of 30 is
    // kept.
    EXPECT_EQ(std::pair(cooldown.initial_cooldown, cooldown.regular_cooldown), std::pair(-1, 30));
    EXPECT_EQ(Logged("inter_cooldown_schedule=1 day entries"), 1);
}

TEST_F(RemoteKeysTest, MissingAndMalformedKeysKeepTheirFieldsWithTwoExceptions) {
    // These fields start from values of their own, so that a field left alone can be told from one
    // that was reset.
    Config().almedia_enable = true;
    Config().inter_cooldown_schedule.emplace(2);
    Config().levelApplyHardIcon = {4};
    Config().free_hints = 9;
    ApplyRemote({{"hint_cost", "cheap"},
                 {"enableAppOpenAd", "perhaps"},
                 {"win_coins_range", "[1, "},
                 {"levelApplyHardIcon", R"([1, "two"])"},
                 {"freeGoldShopConfig", "[]"},
                 {"freeGoldGameplayConfig", R"({"goldNumber": 5})"},
                 {"inter_cooldown_schedule", "{"}});

    // Unlike malformed lives, none of these faults stops the apply, and the attempt still counts
    // as a success.
    EXPECT_TRUE(Config().RemoteConfigAttemptSucceeded());
    EXPECT_EQ(Config().free_hints, 9);
    EXPECT_EQ(Config().hint_cost, 200);
    EXPECT_EQ(Config().win_coins_range, SceneConfig().win_coins_range);
    // One bad element refuses the whole list. The valid 1 before "two" is not taken over.
    EXPECT_THAT(Config().levelApplyHardIcon, ElementsAre(4));
    EXPECT_FALSE(Config().freeGoldGameplayConfig) << "it shares the step that failed";
    // First exception: this flag falls back to false when its key is missing, where free_hints
    // keeps its 9.
    EXPECT_FALSE(Config().almedia_enable);
    // Second exception: a malformed schedule empties the field instead of keeping the two entries
    // put there above.
    EXPECT_FALSE(Config().inter_cooldown_schedule);
    EXPECT_EQ(Logged("[FirebaseRemoteConfigService] Error: "), 2);
    EXPECT_EQ(Logged("Parse win range failed, "), 1);
}

TEST_F(RemoteKeysTest, ARecordThatNoReaderCouldUseGivesWayToTheScenes) {
    const GameConfig scene = SceneConfig();
    // Both passes serve text that is valid JSON but holds nothing usable: first null, then an
    // empty record and a range with one end.
    for (const auto& [lives, range] : {std::pair("null", "null"), {"{}", "[7]"}}) {
        // Overwrites just the GameConfig part of the controller with a fresh one, so nothing
        // compared below is left over from the previous pass. The 4 in the list shows whether null
        // really empties it.
        static_cast<GameConfig&>(Config()) = {.levelApplyHardIcon = {4}};
        ApplyRemote({{"staminaClassicModeConfig", lives},
                     {"win_coins_range", range},
                     {"revive_bonus_config", "null"},
                     {"freeGoldShopConfig", "null"},
                     {"levelApplyHardIcon", "null"}});
        EXPECT_EQ(Config().staminaClassicModeConfig.maxStamina, scene.staminaClassicModeConfig.maxStamina);
        EXPECT_EQ(Config().win_coins_range, scene.win_coins_range);
        EXPECT_EQ(Config().revive_bonus_config.bonusMove, scene.revive_bonus_config.bonusMove);
        EXPECT_EQ(Config().freeGoldShopConfig.goldNumber, scene.freeGoldShopConfig.goldNumber);
        // For a list null is a usable value meaning no levels, so it clears the field where the
        // records above fall back to the scene.
        EXPECT_TRUE(Config().levelApplyHardIcon.empty());
    }
}

TEST_F(RemoteKeysTest, AValueSetAsideForTheBuiltInOneIsNamedInAWarning) {
    ApplyRemote({{"staminaClassicModeConfig", "{}"},
                 {"win_coins_range", "[7]"},
                 {"revive_bonus_config", "null"},
                 {"freeGoldShopConfig", "  "},
                 {"levelApplyHardIcon", "null"}});
    for (const char* key :
         {"staminaClassicModeConfig", "win_coins_range", "revive_bonus_config", "freeGoldShopConfig"}) {
        EXPECT_EQ(Logged(fmt::format("[GameConfigController] Failed to parse {}: ", key)), 1) << key;
    }
    EXPECT_EQ(Logged("levelApplyHardIcon"), 0) << "its null is a value like any other";
}

// Counts, prices, rewards and seconds: below zero, or cut to 32 bits below it, they could only take from the player.
TEST_F(RemoteKeysTest, ANumberThatCannotCountPriceOrTimeGivesWayToTheBuiltInOne) {
    // One row per number: the key it is served under, the field it lands in as a pointer to
    // member, and a value just below what is accepted.
    struct Case {
        const char* key;
        int GameConfig::*field;
        // Rows that keep -1 are tested with a negative number. Rows that say "0" must refuse zero
        // as well, as a reward or a limit of nothing would be of no use.
        const char* lowest = "-1";
    };
    const Case cases[] = {{"free_hints", &GameConfig::free_hints},
                          {"free_undo", &GameConfig::free_undo},
                          {"free_shuffle", &GameConfig::free_shuffle},
                          {"free_restart", &GameConfig::free_restart},
                          {"ads_ticket_default", &GameConfig::ads_ticket_default},
                          {"hint_cost", &GameConfig::hint_cost},
                          {"undo_cost", &GameConfig::undo_cost},
                          {"shuffle_cost", &GameConfig::shuffle_cost},
                          {"interstitialFrequency", &GameConfig::interstitialFrequency},
                          {"inter_first_appearance_cooldown_time", &GameConfig::inter_first_appearance_cooldown_time},
                          {"mistplay_check_seconds", &GameConfig::mistplay_check_seconds},
                          {"mistplay_popup_count_in_one_session", &GameConfig::mistplay_popup_count_in_one_session},
                          {"almedia_check_seconds", &GameConfig::almedia_check_seconds},
                          {"vybs_check_seconds", &GameConfig::vybs_check_seconds},
                          {"fluent_check_seconds", &GameConfig::fluent_check_seconds},
                          {"mistplay_reward", &GameConfig::mistplay_reward, "0"},
                          {"almedia_reward", &GameConfig::almedia_reward, "0"},
                          {"vybs_reward", &GameConfig::vybs_reward, "0"},
                          {"fluent_reward", &GameConfig::fluent_reward, "0"},
                          {"stuck_inactivity_seconds", &GameConfig::stuck_inactivity_seconds, "0"},
                          {"stuck_deck_cycles", &GameConfig::stuck_deck_cycles, "0"}};
    const GameConfig scene = SceneConfig();
    for (const bool isCut : {false, true}) {
        RemoteValues values;
        // 2147483648 is 2 to the power of 31. Cut to 32 bits it becomes -2147483648, so the check
        // has to look at the number after the cut, not before it.
        for (const Case& each : cases) values[each.key] = isCut ? "2147483648" : each.lowest;
        ApplyRemote(values);
        for (const Case& each : cases) {
            EXPECT_EQ(Config().*each.field, scene.*each.field) << each.key << " at " << values[each.key];
            // Each pass adds one warning per key and the log is not cleared between them, hence 1
            // after the first pass and 2 after the second.
            EXPECT_EQ(Logged(fmt::format("[GameConfigController] Failed to parse {}: ", each.key)), isCut ? 2 : 1)
                << each.key;
        }
    }
    EXPECT_EQ(PlayerSave().hintBoosterRemain, scene.free_hints) << "the starting grants took the built-in values";
    EXPECT_EQ(PlayerSave().adsTicket, scene.ads_ticket_default);

    // These are accepted: zero for a count that may be zero, 1 as the smallest value for a row
    // that refuses zero, and 4294967346, which is 2 to the power of 32 plus 50 and so becomes 50.
    ApplyRemote({{"free_hints", "0"}, {"hint_cost", "4294967346"}, {"stuck_deck_cycles", "1"}});
    EXPECT_EQ(Config().free_hints, 0);
    EXPECT_EQ(Config().hint_cost, 50) << "cut to 32 bits, as before";
    EXPECT_EQ(Config().stuck_deck_cycles, 1);
    // Still the two warnings from the loop, so the zero was taken without complaint.
    EXPECT_EQ(Logged("Failed to parse free_hints"), 2);
}

TEST_F(RemoteKeysTest, ARangeOrRecordThatIsReversedPartialOrBelowZeroGivesWayToTheBuiltInOne) {
    const GameConfig scene = SceneConfig();
    // A single unusable part refuses the whole value. With bonusTime 30 and bonusMove -5, the good
    // 30 is dropped too, so a record never mixes served and built-in numbers.
    const std::pair<const char*, const char*> cases[] = {
        {"win_coins_range", "[-500, -400]"},
        {"win_coins_range", "[null, 60]"},
        {"win_coins_range", "[40, null, 60]"},
        {"win_coins_range", "[60, 40]"},
        {"revive_bonus_config", "{}"},
        {"revive_bonus_config", R"({"bonusMove": 5})"},
        {"revive_bonus_config", R"({"bonusTime": 30, "bonusMove": -5})"},
        {"staminaClassicModeConfig", R"({"maxStamina": 5, "recoveryTime": 60, "goldRecoveryFull": -400})"},
        {"staminaClassicModeConfig", R"({"maxStamina": 5, "recoveryTime": -60, "goldRecoveryFull": 400})"},
        {"freeGoldShopConfig", R"({"goldNumber": -100, "cooldownTime": 60})"},
        {"freeGoldShopConfig", R"({"goldNumber": 100, "cooldownTime": -60})"}};
    for (const auto& [key, value] : cases) {
        // The same key appears in several cases, win_coins_range in four, so the count is taken
        // before the apply and must grow by exactly one.
        const int warnings = Logged(fmt::format("[GameConfigController] Failed to parse {}: ", key));
        ApplyRemote({{key, value}});
        EXPECT_EQ(Logged(fmt::format("[GameConfigController] Failed to parse {}: ", key)), warnings + 1) << value;
        EXPECT_EQ(Config().win_coins_range, scene.win_coins_range) << value;
        EXPECT_EQ(std::pair(Config().revive_bonus_config.bonusTime, Config().revive_bonus_config.bonusMove),
                  std::pair(scene.revive_bonus_config.bonusTime, scene.revive_bonus_config.bonusMove))
            << value;
        EXPECT_EQ(Config().staminaClassicModeConfig.goldRecoveryFull, scene.staminaClassicModeConfig.goldRecoveryFull);
        EXPECT_EQ(Config().staminaClassicModeConfig.recoveryTime, scene.staminaClassicModeConfig.recoveryTime);
        EXPECT_EQ(Config().freeGoldShopConfig.goldNumber, scene.freeGoldShopConfig.goldNumber) << value;
        EXPECT_EQ(Config().freeGoldShopConfig.cooldownTime, scene.freeGoldShopConfig.cooldownTime) << value;
        // Served keys outlast an apply, so this one is blanked to keep its bad value out of the
        // cases that follow.
        ServeRemote({{key, ""}});
    }

    // This record is optional and has no built-in counterpart, so refusing it leaves the field
    // empty.
    ApplyRemote({{"freeGoldGameplayConfig", R"({"goldNumber": -50, "timeOnScreen": 10})"}});
    EXPECT_FALSE(Config().freeGoldGameplayConfig) << "there is none to fall back on";
    EXPECT_EQ(Logged("[GameConfigController] Failed to parse freeGoldGameplayConfig: "), 1);

    // The lower limits are accepted: a range may start at zero and its two ends may be equal.
    ApplyRemote({{"win_coins_range", "[0, 0]"}, {"revive_bonus_config", R"({"bonusTime": 5, "bonusMove": 1})"}});
    EXPECT_THAT(Config().win_coins_range, ElementsAre(0, 0));
    EXPECT_EQ(Config().revive_bonus_config.bonusTime, 5);
}

TEST_F(RemoteKeysTest, AnOfferThatNamesNoPackIsLeftOutWithAWarning) {
    // Unusable entries are dropped one by one and the rest of the list survives, unlike
    // levelApplyHardIcon, where one bad element refuses everything.
    ApplyRemote({{"First_time_offer_order", R"(["bogus", null, 5, "gold_bundle", "None"])"},
                 {"Random_seed_offer", R"([{"offerId": "bogus2", "percent": 50}, null, {"percent": 10},
                                          {"offerId": "hint_bundle", "percent": 40}])"}});
    EXPECT_THAT(Config().First_time_offer_order, ElementsAre("gold_bundle"));
    // Stops the test here if the size is wrong, because the next line indexes the list.
    ASSERT_EQ(Config().Random_seed_offer.size(), 1u);
    EXPECT_EQ(Config().Random_seed_offer[0].offerId, "hint_bundle");
    // The number 5 is looked up as the text "5", and "None" is refused although it is a plain
    // string like the others.
    for (const char* name : {"bogus", "5", "None"}) {
        EXPECT_EQ(Logged(fmt::format("Failed to parse First_time_offer_order: \"{}\" names no pack", name)), 1);
    }
    EXPECT_EQ(Logged("Failed to parse First_time_offer_order: \"\" names no pack"), 1);
    EXPECT_EQ(Logged("Failed to parse Random_seed_offer: \"bogus2\" names no pack"), 1);
    // The null entry and the one without an offerId both read as an empty name, which makes two
    // warnings.
    EXPECT_EQ(Logged("Failed to parse Random_seed_offer: \"\" names no pack"), 2);
}

TEST_F(RemoteKeysTest, GoalsAreHandedOutNormalised) {
    // Level 1 is left out and level 2 appears twice. Of the two entries the first one counts, so
    // the later type 1 goal has no effect.
    ApplyRemote({{"level_goal_config", R"([
        {"levelId": 2, "flip3Card": true, "goal": {"type": 2, "params": {"targetZone": 1, "moveLimit": 80,
            "timeLimit": 300, "cards": {"cardSuit": 0, "cardValue": 13, "count": 2}}}},
        {"levelId": 2, "goal": {"type": 1, "params": {}}},
        {"levelId": 3, "goal": {"type": 7, "params": {"coinPlacements": [{"column": 4, "position": [1, 3]}]}}},
        {"levelId": 4, "flip3Card": true, "goal": {"type": 1}},
        {"levelId": 5, "goal": {"type": 2, "params": {"cards": {"count": 3}}}}])"}});

    // Level 2 names both suit and value: the value 13 is kept and the suit dropped. Level 5 leaves
    // its suit out, which reads as 0 and so means HEARTS, not any suit. Levels 1 and 4 end up with
    // the plain goal of all 52 cards.
    const std::pair<int, GoalDefinition> cases[] = {
        {1, {0, {.cards{CardSuit::NONE, 0, 52}}}},
        {2, {2, {.cards{CardSuit::NONE, 13, 2}, .targetZone = TargetZone::FOUNDATIONS, .timeLimit = 300}}},
        {3, {7, {.cards{CardSuit::NONE, 0, 0}, .coinPlacements{{4, {1, 3}}}}}},
        {4, {0, {.cards{CardSuit::NONE, 0, 52}}}},
        {5, {2, {.cards{CardSuit::HEARTS, 0, 3}}}}};
    for (const auto& [level, goal] : cases) {
        // The second member is false even for levels 2 and 4, which were served flip3Card as true.
        // That flag shows in the flip amount, 3 for those two levels and 1 for the others.
        EXPECT_EQ(Config().GetGoalConfig(level), (GoalLevelData{level, false, goal})) << level;
        EXPECT_EQ(Config().GetFlipCardAmount(level), level % 2 == 0 ? 3 : 1) << level;
    }
    EXPECT_EQ(Logged("[Level 2] Both cardValue (13) and cardSuit (HEARTS) are set."), 1);
    EXPECT_EQ(Config().GetGoalConfig(2).goal.GetModeGame(), EndGameMode::MoveCardToTarget);
    // Type 7 survives in the stored goal but is played in the Basic mode.
    EXPECT_EQ(Config().GetGoalConfig(3).goal.GetModeGame(), EndGameMode::Basic);
}

TEST_F(RemoteKeysTest, AGoalThatNoPlayMeetsOrThatTheDealMeetsGivesWayToTheBuiltInOne) {
    struct Case {
        const char* goal;
        const char* warning;
        GoalDefinition expected;
    };
    // A default goal stands for the built-in one that a refused goal gives way to.
    const GoalDefinition plain;
    // A goal that cannot be met, or that the deal already meets, is refused, but a count that is
    // merely too high is cut to what a deck holds: 4 cards of value 12, 13 of one suit. Suit 4
    // means any suit. Column n is dealt n cards with the last face up, so coins at column 1,
    // position 1 and column 4, position 4 would be collected at once.
    const Case cases[] = {
        {R"({"type": 2, "params": {"cards": {"cardSuit": 4, "cardValue": 99, "count": 4}, "targetZone": 1}})",
         "no deck holds a card of value 99, so the level's built-in goal is used.", plain},
        {R"({"type": 2, "params": {"cards": {"cardSuit": 9, "count": 4}, "targetZone": 1}})",
         "no deck holds a card of suit 9, so", plain},
        {R"({"type": 2, "params": {"cards": {"cardValue": 1, "count": 4}, "targetZone": 7}})",
         "there is no target zone 7, so", plain},
        {R"({"type": 2, "params": {"targetZone": 1}})", "it asks for 0 cards, so", plain},
        {R"({"type": 2, "params": {"cards": {"cardSuit": 4, "count": 7}}})",
         "the deal itself lays 7 cards face up in the columns, so", plain},
        {R"({"type": 2, "params": {"cards": {"cardSuit": 4, "cardValue": 12, "count": 5}, "targetZone": 1}})",
         "a deck holds only 4 such cards, so the count 5 is cut to 4.",
         {2, {.cards{CardSuit::NONE, 12, 4}, .targetZone = TargetZone::FOUNDATIONS}}},
        {R"({"type": 2, "params": {"cards": {"cardSuit": 1, "count": 14}}})",
         "a deck holds only 13 such cards, so the count 14 is cut to 13.",
         {2, {.cards{CardSuit::DIAMONDS, 0, 13}}}},
        {R"({"type": 1, "params": {"coinPlacements": [{"column": 99, "position": [1]}, {"column": 3,
            "position": [-1, 99]}]}})",
         "it places no coin on the table, so", plain},
        {R"({"type": 1, "params": {"coinPlacements": [{"column": 1, "position": [1]}, {"column": 4, "position": [4]}]}})",
         "its coins lie only on cards dealt face up, which the deal collects, so", plain},
        {R"({"type": 1, "params": {"coinPlacements": [{"column": 3, "position": [1, 3, 4]}]}})",
         "no card lies at column 3, position 4, so no coin is placed there.",
         {1, {.cards{CardSuit::NONE, 0, 0}, .coinPlacements{{3, {1, 3, 4}}}}}},
    };
    std::string levels;
    for (int level = 1; const Case& test : cases) {
        // Gives each case its own level, numbered from 1 in table order, so that one apply covers
        // them all. The doubled braces are how fmt writes a literal brace.
        levels += fmt::format(R"({}{{"levelId": {}, "flip3Card": true, "goal": {}}})", levels.empty() ? "" : ",",
                              level++, test.goal);
    }
    ApplyRemote({{"level_goal_config", "[" + levels + "]"}});

    for (int level = 1; const Case& test : cases) {
        SCOPED_TRACE(test.goal);
        EXPECT_EQ(Config().GetGoalConfig(level), (GoalLevelData{level, false, test.expected}));
        // Refusing a goal does not cost the level its flip3Card flag, which was served as true in
        // each entry.
        EXPECT_TRUE(Config().IsLevelApplyFlip3Cards(level));
        // The level number is raised in this last use. Moving the line up would make the other
        // checks look at the next level.
        EXPECT_EQ(Logged(fmt::format("[Level {}] level_goal_config: {}", level++, test.warning)), 1);
    }
}

using LevelOrderTest = FoundationTest;

// Players who have installed the game rely on these numbers.
TEST_F(LevelOrderTest, TheSlotsNeverChange) {
    Config().InitLevelIndex();
    const std::vector<int>& slots = FoundationCalls().levelSlots;
    // Must hold before the iterators below reach 15 slots in and 10 slots back from the end.
    ASSERT_EQ(slots.size(), 10'000u);
    // The slots run in rounds of five, one for each level file. The first round is in natural
    // order; the following ones shown are shuffled but still hold each file once, such as 5, 3, 2,
    // 1, 4.
    EXPECT_EQ(std::vector(slots.begin(), slots.begin() + 15),
              (std::vector{1, 2, 3, 4, 5, 5, 3, 2, 1, 4, 3, 5, 2, 4, 1}));
    EXPECT_EQ(std::vector(slots.end() - 10, slots.end()), (std::vector{5, 4, 1, 2, 3, 3, 2, 1, 5, 4}));
}

TEST_F(LevelOrderTest, NeedsALevelFile) {
    FoundationCalls().levelFileCount = 0;
    EXPECT_THROW(Config().InitLevelIndex(), std::runtime_error);

    FoundationCalls().levelFileCount = 1;
    Config().InitLevelIndex();
    // With a single file there is nothing to shuffle. The parentheses build 10,000 elements of
    // value 1, where braces would build a vector of two.
    EXPECT_EQ(FoundationCalls().levelSlots, std::vector(10'000, 1));
}

TEST_F(LevelOrderTest, AnAdjustmentStartsFromTheNaturalOrderAndStopsAtItsFirstFault) {
    struct Case {
        const char* adjustment;
        std::vector<int> order;
        int failures = 0;
    };
    // Pieces that are not a pair, such as "3" or "3-4-5", are skipped without a failure. In "1-5,
    // 2-x, 3-4" the first swap is done, 2-x stops the work and 3-4 is never reached. An empty list
    // or text that is not JSON leaves the previous order standing, here 2, 1, 3, 4, 5.
    const Case cases[] = {{R"([{"swap": " 1 - 2, 3, 3-4-5"}])", {2, 1, 3, 4, 5}},
                          {"[]", {2, 1, 3, 4, 5}},
                          {"[{", {2, 1, 3, 4, 5}, 2},
                          {R"([{"swap": "1-5, 2-x, 3-4"}])", {5, 2, 3, 4, 1}, 2},
                          {R"([{"swap": "0-1"}])", {1, 2, 3, 4, 5}, 2},
                          {R"([{"remove": "1"}, {"remove": "1,2,3,4"}])", {2, 3, 4, 5}, 2},
                          {R"([{"remove": "2, 3"}])", {1, 4, 5}}};
    Config().InitLevelIndex();
    int failures = 0;
    for (const Case& each : cases) {
        ApplyRemote({{"levelAdjustment", each.adjustment}});
        Config().UpdateLevelAdjustment();
        EXPECT_EQ(Config().levelIndex, each.order) << each.adjustment;
        // The log keeps earlier failures, so the expected number is a running total: 0, 0, 2, 4,
        // 6, 8 and 8.
        EXPECT_EQ(Logged("Parse level swap data failed"), failures += each.failures) << each.adjustment;
    }
    // Slots count from 1 and are held within the order left by the last case, 1, 4, 5: slot -3
    // gives the first file and slot 5 the last.
    for (const auto& [slot, file] : {std::pair(-3, 1), {1, 1}, {2, 4}, {3, 5}, {5, 5}}) {
        EXPECT_EQ(Config().GetLevelIndexAfterSwap(slot), file);
    }
}

}  // namespace
}  // namespace frellow
