/*
 * Plays whole deals to a win through a TablePlayer, which makes its moves on the real table and
 * runs frames through the callback it is given. The number of moves made is compared with a plan
 * found from the deck alone. Other tests check the message of a lost deal and the boards that
 * start close to a win.
 */
#include <gmock/gmock.h>

#include "solitaire/settings/stats_manager.h"
#include "tests/solitaire/support/level_decks.h"
#include "tests/solitaire/support/player/table_player.h"
#include "tests/solitaire/support/table_test.h"

namespace frellow::Solitaire {
namespace {

GoalDefinition CardGoal(CardNewGoal cards, TargetZone zone) {
    return {static_cast<int>(EndGameMode::MoveCardToTarget), {.cards = cards, .targetZone = zone}};
}

struct DealCase {
    // The name becomes the end of the test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    GoalDefinition goal;
    bool drawsThree = false;
    bool hasAutoFoundation = false;
    bool prefersDrags = false;

    // GoogleTest finds this by its argument type and prints the name in place of the raw bytes of
    // the case.
    friend void PrintTo(const DealCase& deal, std::ostream* out) { *out << deal.name; }
};

const GoalDefinition kCoins{static_cast<int>(EndGameMode::TravelCoin), {.coinPlacements{{4, {1}}, {7, {2, 5}}}}};
const GoalDefinition kSevenHearts = CardGoal({.cardSuit = CardSuit::HEARTS, .count = 7}, TargetZone::FOUNDATIONS);
const GoalDefinition kFourQueens = CardGoal({.cardValue = 12, .count = 4}, TargetZone::TABLEAU);

class WholeDealTest : public TableTest {
protected:
    TablePlayer player{[this] { Frames(); }};
};

class EveryKindOfDealTest : public WholeDealTest, public testing::WithParamInterface<DealCase> {};

TEST_P(EveryKindOfDealTest, IsWonByRealInputInThePlannedMoves) {
    const DealCase& deal = GetParam();
    Host().deck = ShippedLevel(20).deck;
    SetGoal(deal.goal, deal.drawsThree);
    Config().enable_auto_pull = deal.hasAutoFoundation;
    player.prefersDrags = deal.prefersDrags;
    Deal();

    ASSERT_TRUE(player.Win());
    EXPECT_EQ(Host().calls.at(0), "won 1");

    // A level's limit can be set from its deck alone.
    const DealModel model = DealModel::OfDeck(*Host().deck, {1, deal.drawsThree, deal.goal}, deal.hasAutoFoundation);
    EXPECT_EQ(StatsManager::Instance()->CurrentMoves(), std::ssize(FindPlan(model).value()));
}

INSTANTIATE_TEST_SUITE_P(
    , EveryKindOfDealTest,
    testing::Values(DealCase{.name = "Klondike"}, DealCase{.name = "ByDrags", .prefersDrags = true},
                    DealCase{.name = "DrawThree", .drawsThree = true},
                    DealCase{.name = "AutoFoundation", .hasAutoFoundation = true},
                    DealCase{"DrawThreeWithAutoFoundation", {}, true, true}, DealCase{"Coins", kCoins},
                    DealCase{"CardsToFoundations", kSevenHearts},
                    DealCase{.name = "CardsToTableau", .goal = kFourQueens, .hasAutoFoundation = true}),
    [](const auto& info) { return info.param.name; });

TEST_F(WholeDealTest, ThePlayerSaysWhyItDidNotWin) {
    Host().deck = ShippedLevel(20).deck;
    SetGoal({.params{.moveLimit = 5}});
    Deal();
    // Five moves are too few for this deck, so the level is lost on move 5 and the message must
    // name both the move and the reason.
    EXPECT_THAT(player.Win().message(), testing::ContainsRegex("move 5 of .*the level was lost"));
}

TEST_F(WholeDealTest, TheNearWinBoardsHoldEveryCardAndFinish) {
    // Both loaders go through the same checks. They differ in the stock: it holds cards after the
    // first and is empty after the second.
    for (const auto load : {&GameManager::LoadNearWinGameState, &GameManager::LoadNearWinEmptyStockGameState}) {
        Deal();
        (Table().*load)();
        Frames(2);
        EXPECT_EQ(Table().CreatedCards().size(), kDeckSize);
        EXPECT_GE(Table().GetFoundationSum(), 40);
        EXPECT_EQ(Stock().HasCard(), load == &GameManager::LoadNearWinGameState);
        EXPECT_TRUE(player.Win());
    }
}

}  // namespace
}  // namespace frellow::Solitaire
