/*
 * Plays seeded random deals and checks that no card is lost or doubled and that the piles obey the
 * rules. Configure picks settings, goal and deck from the seed, Act makes one random move of a
 * player, and Watch examines a save on each frame that it runs. After each round ExpectPlayable
 * lets the table come to rest and checks the piles themselves. Every fifth round relaunches first,
 * so a board also has to survive being closed. The draws share one random source, so one more or
 * one fewer changes those that follow.
 */
#include <array>

#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "solitaire/boosters/shuffle_card_manager.h"
#include "solitaire/hints/hint_manager.h"
#include "solitaire/saves/save_manager.h"
#include "tests/solitaire/support/table_test.h"

namespace frellow::Solitaire {
namespace {

const std::array<GoalDefinition, 4> kGoals = {{
    {},
    {.type = static_cast<int>(EndGameMode::TravelCoin),
     .params{.coinPlacements{{3, {1, 2}}, {6, {2, 4}}, {7, {1, 6}}}}},
    {.type = static_cast<int>(EndGameMode::MoveCardToTarget),
     .params{.cards{.cardValue = 1, .count = 4}, .targetZone = TargetZone::FOUNDATIONS, .moveLimit = 40}},
    {.params{.timeLimit = 30}},
}};

/// Does everything that a player can, at any moment and in any order. The parameter is the seed.
class RandomPlayTest : public TableTest, public testing::WithParamInterface<int> {
protected:
    // Seed 7 turns auto pull on (7 % 2 is 1), takes the coin goal (7 / 4 is 1) and passes true as
    // the second argument of SetGoal (7 % 4 is 3). The deck comes from the running random source,
    // so a second call sets a different one.
    void Configure() {
        Config().enable_auto_pull = GetParam() % 2;
        Config().Subtle_Show_Pull_A = Config().Pull_K_Avalable = 1;
        SetGoal(kGoals[(GetParam() / 4) % kGoals.size()], GetParam() % 4 >= 2);
        Host().deck = ShuffledDeck(random.Next());
    }

    Vec2 SomePlace() {
        const Piles piles = Table().AllPiles();
        const SnapManager& pile = *piles[random.Range(0, static_cast<int>(piles.size()))];
        if (!pile.HasCard()) return Screen::PositionOf(pile.GetNode());
        // The upper bound of Range is left out, so this reaches one to three cards down from the
        // top. With two cards and a draw of three, the index of -1 is raised to 0, the lowest
        // card.
        return TouchPointOf(*pile.AttachedCards()[std::max(pile.GetCardCount() - random.Range(1, 4), 0)]);
    }

    // The waits of one to three frames let the table move between press, drag and release, so a
    // touch can begin on a card that is no longer there when it ends.
    void Touch(Vec2 from, Vec2 to) {
        Input::PushDown(from);
        Watch(random.Range(1, 4));
        Input::PushMove(to);
        Watch(random.Range(1, 4));
        Input::PushUp(to);
        Watch(2);
    }

    void Act() {
        const Vec2 place = SomePlace();
        // The bounds below add up, so the share of an action is the gap to the bound before it: 40
        // in 100 touch one place, 20 drag, 18 tap the stock, 9 undo and 6 redo. The rest are rare.
        const int choice = random.Range(0, 100);
        // clang-format off
        if (choice < 40) Touch(place, place);
        else if (choice < 60) Touch(place, SomePlace());
        else if (choice < 78) Tap(Stock().GetNode());
        else if (choice < 87) Table().Undo();
        else if (choice < 93) Table().Redo();
        else if (choice < 95) HintManager::Instance()->Hint();
        else if (choice < 96) ShuffleCardManager::Instance()->DoShuffle();
        else if (choice < 97) Pull(random.Range(0, 2) == 0 ? "PullA" : "PullK");
        else if (choice < 99) Away(1);
        else Table().OpenSettings();
        // clang-format on
        Watch(random.Range(0, 30));
        AnswerPopup();
    }

    /// Asks for an Ace or a King when its button shows; the popup that follows is answered like any other.
    void Pull(std::string_view button) {
        if (CanPress(button)) Press(button);
    }

    void AnswerPopup() {
        // Both callbacks are taken out before either runs. One that opens another popup can then
        // store new callbacks without losing them, and an old one cannot be called again later.
        const PaymentAction pay = std::exchange(Host().pay, {});
        const Action close = std::exchange(Host().close, {});
        if (pay && random.Range(0, 2) == 0) {
            pay(PriceInfo::Currency::ads);
        } else if (close) {
            close();
        }
    }

    /// Whether these are the 52 cards, each once.
    static bool IsFullDeck(std::vector<CardTpl> cards) {
        // The sort by suit and then value has to match the order of FullDeck, since the lists are
        // compared place by place. A doubled card shows as a difference, as does a missing one.
        std::ranges::sort(cards, {}, [](CardTpl card) { return std::pair(card.suit, card.value); });
        return cards == FullDeck();
    }

    /// Runs frames, on each of which a save must hold every card once.
    void Watch(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Frames();
            // The save is made in the middle of flights and turns too. Its three lists must add up
            // to the deck, so a drawn or flying card has to be in one of them.
            const SaveDataOld board = SaveManager::Instance()->CreateSaveData();
            std::vector<CardTpl> cards = board.stocks;
            for (const auto* piles : {&board.tableauCards, &board.foundationCards}) {
                for (const auto& pile : *piles)
                    std::ranges::transform(pile, back_inserter(cards), &CardSaveData::cardValue);
            }
            ASSERT_TRUE(IsFullDeck(cards)) << "on frame " << Time::Frame();
        }
    }

    /// Deals as `Deal` does, while the cards that fly in are hidden on the table.
    void DealWatched() {
        Scenes::Load("PlayScene");
        Frames();
        // An assertion that fails inside Watch leaves only Watch, so the loop asks for a fatal
        // failure itself. It gives the deal 180 frames at most.
        for (int frame = 0; frame < 180 && !Table().IsInit() && !HasFatalFailure(); ++frame) Watch(1);
        ASSERT_TRUE(Table().IsInit());
    }

    static void ExpectLawful(const SnapManager& pile) {
        const CardSet& cards = pile.AttachedCards();
        EXPECT_EQ(cards.size(), pile.Members().size());
        for (std::size_t index = 1; index < cards.size(); ++index) {
            const Card& below = *cards[index - 1];
            const CardTpl face = cards[index]->GetCardValue();
            if (pile.BelongsTo(Sections::FOUNDATIONS)) {
                // In a tableau column, a pair is judged only when its lower card is face up. Then
                // the card on it must be face up as well and continue the run downwards.
                EXPECT_TRUE(BuildsUp(below.GetCardValue(), face)) << Describe(pile);
            } else if (pile.BelongsTo(Sections::TABLEAU) && !below.IsFaceDown()) {
                EXPECT_TRUE(!cards[index]->IsFaceDown() && BuildsDown(below.GetCardValue(), face)) << Describe(pile);
            }
        }
        if (pile.HasCard()) {
            EXPECT_EQ(pile.GetTopCard()->IsFaceDown(), pile.BelongsTo(Sections::STOCK)) << Describe(pile);
        }
    }

    void ExpectPlayable() {
        Run(1.5);
        Settle();
        for (const SnapManager* pile : Table().AllPiles()) ExpectLawful(*pile);
        std::vector<CardTpl> cards;
        for (const Card* card : Scenes::FindAll<Card>()) cards.push_back(card->GetCardValue());
        EXPECT_TRUE(IsFullDeck(cards)) << "the table holds each card once";
        // The last check needs a free table, a stock with cards and auto pull switched off.
        // Otherwise the method ends here, with the piles and the deck already checked.
        if (!Table().IsFree() || !Stock().HasCard() || Config().enable_auto_pull == 1) return;

        const int before = Stock().GetCardCount();
        TapStock();
        EXPECT_LT(Stock().GetCardCount(), before) << "the table takes no input";
    }

    RandomSource random{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(RandomPlayTest, TheTableKeepsItsCardsAndItsRules) {
    Configure();
    DealWatched();
    // A failure ends the play, and so does a table that is no longer free, since further moves
    // would say nothing new.
    for (int round = 1; round <= 20 && !HasFailure() && Table().IsFree(); ++round) {
        // A won deal leaves the player nothing to do but watch.
        for (int action = 0; action < 40 && !Table().HasWon(); ++action) Act();
        if (round % 5 == 0) {
            Relaunch();
            // The settings, goal and deck are given again after the relaunch and before the deal
            // that reads them.
            Configure();
            Deal();
        }
        ExpectPlayable();
    }
}

// Seeds 0 to 23 go through the four goals in blocks of four, so the first two goals get eight
// seeds each and the other two get four.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Range(0, 24));

}  // namespace
}  // namespace frellow::Solitaire
