#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "flow/levels/hide_card_controller.h"
#include "flow/levels/level_controller.h"
#include "foundation/config/game_config_controller.h"
#include "tests/scenarios/support/game_test.h"
#include "tests/solitaire/support/level_decks.h"
#include "tests/solitaire/support/level_rules.h"
#include "tests/solitaire/support/player/fair_player.h"
#include "tests/solitaire/support/player/table_player.h"

namespace frellow {
namespace {

using namespace Solitaire;

const GameConfigController& Config() {
    return *GameConfigController::Instance();
}

/// The levels of a services file, as the running game has read them.
class CurveTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        UseServices(GetParam());
        Launch();
        ASSERT_TRUE(RunUntil([] { return Config().fetchCompleted && !Config().levelIndex.empty(); }));
        ASSERT_FALSE(Config().level_goal_config.empty());
    }

    static DealModel DealOf(const GoalLevelData& level) {
        const int file = LevelController::Instance()->GetMapFromLevel(level.levelId);
        const std::vector<CardTpl> deck = HideCardController::Process(level.levelId, ShippedLevel(file).deck);
        return DealModel::OfDeck(deck, level, Config().enable_auto_pull == 1);
    }
};

TEST_P(CurveTest, BringsInEveryRuleByItselfAndNeverOnAHardLevel) {
    std::set<std::string_view> known;
    for (int number = 1; const GoalLevelData& level : Config().level_goal_config) {
        ASSERT_EQ(level.levelId, number++);
        const bool hasBuriedCards = std::ranges::count(Config().hideCardConfig, level.levelId, &HideCardConfig::level);
        const auto fresh = std::ranges::count_if(RulesOf(level, hasBuriedCards),
                                                 [&](std::string_view rule) { return known.insert(rule).second; });
        EXPECT_LE(fresh, Config().IsLevelApplyHardIcon(level.levelId) ? 0 : 1) << "level " << level.levelId;
    }
    EXPECT_THAT(known, testing::IsSupersetOf(
                           {"coins", "cards home", "move limit", "time limit", "draw three", "buried cards"}));
}

TEST_P(CurveTest, PutsCoinsOnFaceDownCardsOnly) {
    for (const GoalLevelData& level : Config().level_goal_config) {
        SCOPED_TRACE(testing::Message() << "level " << level.levelId);
        const std::vector<CoinPlacement>& coins = level.goal.params.coinPlacements;
        EXPECT_EQ(coins.empty(), level.goal.GetModeGame() != EndGameMode::TravelCoin);
        for (const auto& [column, positions] : coins) {
            EXPECT_LE(column, kColumnCount);
            EXPECT_THAT(positions, testing::Each(testing::AllOf(testing::Ge(1), testing::Lt(column))));
        }
    }
}

TEST_P(CurveTest, LeavesAFairPlayerAQuarterToSpareAndMarksWhereItMostlyLoses) {
    for (const GoalLevelData& level : Config().level_goal_config) {
        SCOPED_TRACE(testing::Message() << "level " << level.levelId << " needs tune_levels");
        const GoalParams& terms = level.goal.params;
        const Par par(DealOf(level));
        if (terms.moveLimit > 0) {
            EXPECT_NEAR(par.Moves(), 0.75 * terms.moveLimit, 0.07 * terms.moveLimit);
        }
        if (terms.timeLimit > 0) {
            EXPECT_NEAR(par.Seconds(), 0.75 * terms.timeLimit, 0.07 * terms.timeLimit);
        }
        EXPECT_GE(par.WinPercent(terms), 30);
        EXPECT_EQ(par.WinPercent(terms) < 60, Config().IsLevelApplyHardIcon(level.levelId));
    }
}

TEST_P(CurveTest, RevivesByWhatThePopupsPromise) {
    EXPECT_EQ(Config().revive_bonus_config.bonusMove, 15);
    EXPECT_EQ(Config().revive_bonus_config.bonusTime, 60);
}

INSTANTIATE_TEST_SUITE_P(Services, CurveTest, testing::Values("default", "showcase"),
                         [](const auto& file) { return file.param; });

/// The levels of the game as it ships.
using DefaultLevelsTest = CurveTest;

// The numbers are worked out by hand from the rules of the burial, not read back from it.
TEST_P(DefaultLevelsTest, BurySixtysCardsWhereEveryPlayerFindsThem) {
    ASSERT_EQ(LevelController::Instance()->GetMapFromLevel(60), 152);
    const std::vector<CardTpl> deck = ShippedLevel(152).deck;
    // Its seed, 6003, scans from the first column: the Ace of diamonds goes down into the third column, the Ace of
    // hearts into the seventh, and the King of hearts leaves the first column for the fifth.
    EXPECT_EQ(ChangesTo(deck, HideCardController::Process(60, deck)),
              (std::map<int, std::string>{{0, "11 of HEARTS"},
                                          {4, "1 of DIAMONDS"},
                                          {12, "13 of HEARTS"},
                                          {13, "4 of CLUBS"},
                                          {18, "3 of DIAMONDS"},
                                          {23, "1 of HEARTS"}}));
}

INSTANTIATE_TEST_SUITE_P(Services, DefaultLevelsTest, testing::Values("default"),
                         [](const auto& file) { return file.param; });

/// One level of the game as it ships, from the splash to the win.
class ShippedLevelTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(ShippedLevelTest, IsWonByRealInputWithoutBoosters) {
    SetSave(fmt::format(R"("levelSaveData": {{"highestLevel": {}}})", GetParam()));
    LaunchToMap();
    StartLevel();
    ASSERT_EQ(LevelController::Instance()->currentLevel, GetParam());
    ASSERT_EQ(Table().Goal().goal, Config().GetGoalConfig(GetParam()).goal);

    TablePlayer player([this] {
        // The help for a stuck player holds a free booster.
        if (IsShown("PopupTutorialStuck")) ADD_FAILURE() << "the game took the player for stuck";
        Frames();
    });
    ASSERT_TRUE(player.Win());
    WaitFor("PopupWin");
    EXPECT_EQ(PlayerSave().levelSaveData.highestLevel, GetParam() + 1);
    EXPECT_THAT(Reported("booster_used"), testing::IsEmpty());
}

// The level that brings in each rule, hard ones that combine them, and the last deck.
INSTANTIATE_TEST_SUITE_P(Some, ShippedLevelTest,
                         testing::Values(1, 4, 7, 12, 17, 22, 32, 42, 60, 115, 120, kShippedLevels),
                         testing::PrintToStringParamName());

// These take minutes, and only "./check levels" runs them.
INSTANTIATE_TEST_SUITE_P(DISABLED_Every, ShippedLevelTest, testing::Range(1, kShippedLevels + 1),
                         testing::PrintToStringParamName());

/// Level 1 with a remote goal that no play could meet as it stands, or that the deal would meet.
class RemoteGoalTest : public GameTest {
protected:
    void Begin(EndGameMode type, std::string_view params) {
        SetLevel(1, type, params);
        LaunchToMap();
        StartLevel();
        Run(3);
        ASSERT_FALSE(Table().HasWon());
        ASSERT_FALSE(IsShown("PopupWin"));
    }

    void Win() {
        const int gold = PlayerSave().gold;
        WinLevel();
        EXPECT_EQ(PlayerSave().levelSaveData.highestLevel, 2);
        EXPECT_GT(PlayerSave().gold, gold);
    }
};

TEST_F(RemoteGoalTest, ACoinOnACardDealtFaceUpIsCollectedAndTheLevelIsWon) {
    Begin(EndGameMode::TravelCoin, R"("coinPlacements": [{"column": 3, "position": [1, 3]}])");
    EXPECT_TRUE(Shows("1/2"));
    Win();
    EXPECT_TRUE(Shows("2/2"));
}

TEST_F(RemoteGoalTest, ACardThatNoDeckHoldsGivesWayToPlainKlondike) {
    Begin(EndGameMode::MoveCardToTarget, R"("cards": {"cardSuit": 4, "cardValue": 99, "count": 4}, "targetZone": 1)");
    EXPECT_EQ(Table().Goal().goal, GoalDefinition{});
    EXPECT_GT(Logged("[Level 1] level_goal_config: no deck holds a card of value 99"), 0);
    Win();
}

TEST_F(RemoteGoalTest, CoinsOffTheTableAreNoWinAsTheLevelOpens) {
    Begin(EndGameMode::TravelCoin,
          R"("coinPlacements": [{"column": 99, "position": [1]}, {"column": 2, "position": [-1, 99]}])");
    EXPECT_EQ(Table().Goal().goal, GoalDefinition{});
    EXPECT_GT(Logged("[Level 1] level_goal_config: no card lies at column 2, position 99"), 0);
    EXPECT_GT(Logged("[Level 1] level_goal_config: it places no coin on the table"), 0);
    EXPECT_EQ(PlayerSave().gold, Config().intial_player_money);
    EXPECT_EQ(PlayerSave().levelSaveData.highestLevel, 1);
}

}  // namespace
}  // namespace frellow
