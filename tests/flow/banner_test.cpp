/*
 * Checks how a level's goal reaches the player, first as the three-part title and then as the
 * count on two goal bars. Both tests deal a board first and then work on the goal and coins of
 * that table.
 */
#include "flow/hud/goal_bars.h"
#include "flow/hud/travel_coin_text.h"
#include "flow/levels/level_controller.h"
#include "tests/economy/support/economy_test.h"
#include "ui/kit/frames.h"

namespace frellow {
namespace {

using BannerTest = EconomyTest;

TEST_F(BannerTest, PutsEachGoalIntoWords) {
    CreatePersistent<LevelController>("LevelController");
    Deal();
    constexpr TargetZone kHome = TargetZone::FOUNDATIONS;
    // The parts are joined with single spaces, so the two spaces at the end of a case without a
    // move limit are the separators around empty parts.
    const std::vector<std::pair<GoalDefinition, std::string>> cases{
        {{0, {}}, "Move all cards to the foundations  "},
        {{0, {.moveLimit = 30}}, "Move all cards to the foundations within 30 moves"},
        {{1, {}}, "Collect all gold coins  "},
        {{2, {.cards{CardSuit::HEARTS, 0, 3}, .targetZone = kHome, .moveLimit = 9}},
         "Move any 3 hearts to the foundations within 9 moves"},
        {{2, {.cards{CardSuit::NONE, 12, 2}}}, "Move 2 × Q to the columns  "}};
    for (const auto& [goal, words] : cases) {
        Table().Goal().goal = goal;
        const TitleModeGameData title = TravelCoinText::GetTitleData();
        EXPECT_EQ(title.require + " " + title.condition + " " + title.unitCondition, words);
    }
}

TEST_F(BannerTest, BothGoalBarsCountTheTravelCoins) {
    // The canvas is kept across scenes so that the same two bars can be checked after both deals.
    Node& canvas = Kit::CreateCanvas("Bars", CanvasOrder::kHud).KeepAcrossScenes();
    const std::array<Ref<Node>, 2> bars{canvas.Spawn<TravelBar>("Travel").GetNode(),
                                        canvas.Spawn<CardGoalProgressBar>("Goal").GetNode()};
    Deal();
    for (const Node* bar : bars) EXPECT_FALSE(bar->GetInChildren<Label>()->IsRunning());

    // The goal has to be configured before the second deal. One of its two coins is then added,
    // hence 1/2.
    Config().level_goal_config = {{.levelId = 1, .goal{1, {.coinPlacements{{7, {1, 2}}}}}}};
    Deal();
    Table().AddTravelCoin();
    Run(2);
    for (const Node* bar : bars) EXPECT_EQ(bar->GetInChildren<Label>()->Text(), "1/2");
}

}  // namespace

}  // namespace frellow
