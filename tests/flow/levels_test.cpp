#include <algorithm>

#include "flow/levels/hide_card_controller.h"
#include "flow/levels/level_controller.h"
#include "foundation/config/game_config_controller.h"
#include "tests/foundation/support/foundation_test.h"
#include "tests/solitaire/support/boards.h"
#include "tests/solitaire/support/level_decks.h"

namespace frellow {
namespace {

using namespace Solitaire;

TEST(LevelCountTest, CountsTheFirstUnbrokenRun) {
    const auto count = [](std::vector<int> numbers, bool includeBreak = false) {
        std::vector<std::string> names{"notes.txt", "Level draft.json"};
        for (const int number : numbers) names.push_back(fmt::format("Level {}.json", number));
        return LevelController::CountLevels(names, includeBreak);
    };
    EXPECT_EQ(count({2, 3, 1}), 3);
    EXPECT_EQ(count({1, 2, 3, 5, 6}), 3);
    EXPECT_EQ(count({1, 2, 3, 5, 6}, true), 5);
    EXPECT_EQ(count({9, 10, 11}), 11);
    EXPECT_EQ(count({1, 3, 4}), 0);
    EXPECT_EQ(count({1}), 0);
    EXPECT_EQ(count({}), 0);
}

using HideCardTest = FoundationTest;

TEST_F(HideCardTest, LeavesOtherLevelsAloneAndTakesTheFirstRecord) {
    Config().hideCardConfig = {{12, 0, 0}, {12, 4, 4}, {13, 1, 0}};
    const std::vector<CardTpl> deck = ShuffledDeck(1);
    EXPECT_EQ(HideCardController::Process(11, deck), deck);
    EXPECT_EQ(HideCardController::Process(12, deck), deck);
    EXPECT_NE(HideCardController::Process(13, deck), deck);
    EXPECT_EQ(HideCardController::Process(13, deck), HideCardController::Process(13, deck));
}

// Every player of a level gets this very burial, so the numbers are worked out by hand from the rules, not read back.
TEST_F(HideCardTest, BuriesTheSameCardsInTheSamePlacesOnEveryDevice) {
    // The seed is 2 + 1 + 1200. Its first draw scans from the last column, so the Ace of diamonds of the seventh column
    // is buried before the Ace of spades of the fifth, and then the King of hearts trades with the Two of clubs.
    const std::vector<CardTpl> deck = ShippedLevel(12).deck;
    const std::vector<CardTpl> dealt = HideCardController::Process({12, 2, 1}, deck);
    EXPECT_EQ(ChangesTo(deck, dealt), (std::map<int, std::string>{{3, "1 of SPADES"},
                                                                  {10, "10 of DIAMONDS"},
                                                                  {15, "2 of CLUBS"},
                                                                  {18, "1 of DIAMONDS"},
                                                                  {23, "2 of HEARTS"},
                                                                  {26, "13 of HEARTS"}}));
}

TEST_F(HideCardTest, BuriesAcesAndKingsUnderTheTopsOfTheColumns) {
    const auto isBuried = [](std::ptrdiff_t position) {
        constexpr std::array kTops{0, 2, 5, 9, 14, 20, 27};
        return position < kTops.back() && std::ranges::count(kTops, position) == 0;
    };
    for (int level = 1; level <= 50; ++level) {
        Config().hideCardConfig = {{level, 9, 9}};
        const std::vector<CardTpl> deck = ShuffledDeck(level);
        const std::vector<CardTpl> dealt = HideCardController::Process(level, deck);
        ASSERT_TRUE(std::ranges::is_permutation(dealt, deck));
        for (auto card = dealt.begin(); card != dealt.end(); ++card) {
            const bool isWanted = card->value == kAce || card->value == kKing;
            EXPECT_TRUE(!isWanted || isBuried(card - dealt.begin())) << level << ": " << card->ToString();
        }
    }
}

}  // namespace

}  // namespace frellow
