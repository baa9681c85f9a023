/*
 * Checks that a guess at a deal depends on what the player can see. Two decks that differ in the
 * places of two hidden cards have to lead to the same guess.
 */
#include "tests/solitaire/support/player/fair_player.h"

#include "tests/engine/support/engine_test.h"
#include "tests/solitaire/support/level_decks.h"

namespace frellow::Solitaire {
namespace {

using FairPlayerTest = EngineTest;

TEST_F(FairPlayerTest, ItsGuessOwesNothingToTheHiddenCards) {
    const GoalLevelData level{.goal{static_cast<int>(EndGameMode::TravelCoin), {.coinPlacements{{2, {1}}, {7, {3}}}}}};
    const auto dealOf = [&](const std::vector<CardTpl>& deck) { return DealModel::OfDeck(deck, level, false); };
    const auto guessAt = [](const DealModel& deal) {
        // Each guess gets a new generator with the same seed, so a difference could come only from
        // the deal.
        RandomSource random(1);
        return deal.Guess(random);
    };

    // The second card is face down under a coin, and the last is in the stock.
    std::vector<CardTpl> deck = ShippedLevel(20).deck;
    const DealModel deal = dealOf(deck);
    std::swap(deck[1], deck.back());
    const DealModel lookalike = dealOf(deck);

    // Without a real difference between the deals, equal guesses would prove nothing.
    ASSERT_NE(deal.Hash(), lookalike.Hash());
    EXPECT_EQ(guessAt(deal).Hash(), guessAt(lookalike).Hash());
    EXPECT_EQ(guessAt(deal).Distance(), deal.Distance());
}

}  // namespace
}  // namespace frellow::Solitaire
