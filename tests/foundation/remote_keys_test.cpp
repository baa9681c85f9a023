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
    Relaunch();
    ApplyRemote();

    EXPECT_EQ(Config().hint_cost, 50);
    EXPECT_TRUE(Config().enableAppOpenAd && Config().vybs_enable);
    EXPECT_EQ(Config().fluent_link, "https://a.invalid");
    EXPECT_THAT(FoundationCalls().rewardedAdUnits, ElementsAre("one", "two"));
    EXPECT_THAT(Config().win_coins_range, ElementsAre(1, 2));
    EXPECT_EQ(Config().Random_seed_offer.at(0).percent, 12.5f);
    EXPECT_EQ(FoundationCalls().progressRewards.at(0).CardType(), AceCardType::Cat);
    EXPECT_EQ(FoundationCalls().progressRewards.at(1).CardType(), AceCardType::Dog);
    const InterCooldownLevelEntry cooldown = Config().inter_cooldown_schedule.value().at(0).levels.at(0);
    EXPECT_EQ(std::pair(cooldown.initial_cooldown, cooldown.regular_cooldown), std::pair(-1, 30));
    EXPECT_EQ(Logged("inter_cooldown_schedule=1 day entries"), 1);
}

TEST_F(RemoteKeysTest, MissingAndMalformedKeysKeepTheirFieldsWithTwoExceptions) {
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

    EXPECT_TRUE(Config().RemoteConfigAttemptSucceeded());
    EXPECT_EQ(Config().free_hints, 9);
    EXPECT_EQ(Config().hint_cost, 200);
    EXPECT_EQ(Config().win_coins_range, SceneConfig().win_coins_range);
    EXPECT_THAT(Config().levelApplyHardIcon, ElementsAre(4));
    EXPECT_FALSE(Config().freeGoldGameplayConfig) << "it shares the step that failed";
    EXPECT_FALSE(Config().almedia_enable);
    EXPECT_FALSE(Config().inter_cooldown_schedule);
    EXPECT_EQ(Logged("[FirebaseRemoteConfigService] Error: "), 2);
    EXPECT_EQ(Logged("Parse win range failed, "), 1);
}

TEST_F(RemoteKeysTest, ARecordThatNoReaderCouldUseGivesWayToTheScenes) {
    const GameConfig scene = SceneConfig();
    for (const auto& [lives, range] : {std::pair("null", "null"), {"{}", "[7]"}}) {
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

TEST_F(RemoteKeysTest, GoalsAreHandedOutNormalised) {
    ApplyRemote({{"level_goal_config", R"([
        {"levelId": 2, "flip3Card": true, "goal": {"type": 2, "params": {"targetZone": 1, "moveLimit": 80,
            "timeLimit": 300, "cards": {"cardSuit": 0, "cardValue": 13, "count": 2}}}},
        {"levelId": 2, "goal": {"type": 1, "params": {}}},
        {"levelId": 3, "goal": {"type": 7, "params": {"coinPlacements": [{"column": 4, "position": [1, 3]}]}}},
        {"levelId": 4, "flip3Card": true, "goal": {"type": 1}},
        {"levelId": 5, "goal": {"type": 2, "params": {"cards": {"count": 3}}}}])"}});

    const std::pair<int, GoalDefinition> cases[] = {
        {1, {0, {.cards{CardSuit::NONE, 0, 52}}}},
        {2, {2, {.cards{CardSuit::NONE, 13, 2}, .targetZone = TargetZone::FOUNDATIONS, .timeLimit = 300}}},
        {3, {7, {.cards{CardSuit::NONE, 0, 0}, .coinPlacements{{4, {1, 3}}}}}},
        {4, {0, {.cards{CardSuit::NONE, 0, 52}}}},
        {5, {2, {.cards{CardSuit::HEARTS, 0, 3}}}}};
    for (const auto& [level, goal] : cases) {
        EXPECT_EQ(Config().GetGoalConfig(level), (GoalLevelData{level, false, goal})) << level;
        EXPECT_EQ(Config().GetFlipCardAmount(level), level % 2 == 0 ? 3 : 1) << level;
    }
    EXPECT_EQ(Logged("[Level 2] Both cardValue (13) and cardSuit (HEARTS) are set."), 1);
    EXPECT_EQ(Config().GetGoalConfig(2).goal.GetModeGame(), EndGameMode::MoveCardToTarget);
    EXPECT_EQ(Config().GetGoalConfig(3).goal.GetModeGame(), EndGameMode::Basic);
}

using LevelOrderTest = FoundationTest;

// Players who have installed the game rely on these numbers.
TEST_F(LevelOrderTest, TheSlotsNeverChange) {
    Config().InitLevelIndex();
    const std::vector<int>& slots = FoundationCalls().levelSlots;
    ASSERT_EQ(slots.size(), 10'000u);
    EXPECT_EQ(std::vector(slots.begin(), slots.begin() + 15),
              (std::vector{1, 2, 3, 4, 5, 5, 3, 2, 1, 4, 3, 5, 2, 4, 1}));
    EXPECT_EQ(std::vector(slots.end() - 10, slots.end()), (std::vector{5, 4, 1, 2, 3, 3, 2, 1, 5, 4}));
}

TEST_F(LevelOrderTest, NeedsALevelFile) {
    FoundationCalls().levelFileCount = 0;
    EXPECT_THROW(Config().InitLevelIndex(), std::runtime_error);

    FoundationCalls().levelFileCount = 1;
    Config().InitLevelIndex();
    EXPECT_EQ(FoundationCalls().levelSlots, std::vector(10'000, 1));
}

TEST_F(LevelOrderTest, AnAdjustmentStartsFromTheNaturalOrderAndStopsAtItsFirstFault) {
    struct Case {
        const char* adjustment;
        std::vector<int> order;
        int failures = 0;
    };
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
        EXPECT_EQ(Logged("Parse level swap data failed"), failures += each.failures) << each.adjustment;
    }
    for (const auto& [slot, file] : {std::pair(-3, 1), {1, 1}, {2, 4}, {3, 5}, {5, 5}}) {
        EXPECT_EQ(Config().GetLevelIndexAfterSwap(slot), file);
    }
}

}  // namespace
}  // namespace frellow
