#include "tests/solitaire/support/table_test.h"

namespace frellow::Solitaire {
namespace {

using CoinsTest = TableTest;

bool Holds(const Rect& outer, const Rect& inner) {
    constexpr float kSlack = 0.01f;
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

// Under a face-down card and under a face-up one, the strip that stays in sight is all that a player sees of a card.
TEST_F(CoinsTest, ACoinShowsWholeInTheStripOfItsCardThatStaysInSight) {
    Resume({.columns = {"$4h $9c -6h 7s", "$Kd Qs", "$2c"}});
    Run(1);
    int coins = 0;
    for (const Ref<SnapManager>& column : Table().GetTableauSnapManagers()) {
        const CardSet& cards = column->AttachedCards();
        for (std::size_t index = 0; index + 1 < cards.size(); ++index) {
            const Node* coin = cards[index]->GetNode().Find("Coin");
            if (!coin || !coin->IsActiveInTree()) continue;
            ++coins;
            Rect strip = cards[index]->GetNode().WorldRect();
            strip.min.y = cards[index + 1]->GetNode().WorldRect().max.y;
            EXPECT_TRUE(Holds(strip, coin->WorldRect())) << cards[index]->GetNode().Name();
        }
    }
    EXPECT_EQ(coins, 3) << "the coin of a card that is turned up is claimed";
}

}  // namespace
}  // namespace frellow::Solitaire
