/*
 * Runs the level generator with a fixed seed, reads the saved files back and checks them against
 * the log and the planner. It also checks that the shipped decks are complete, distinct and
 * ordered by length at the start, and that the board preview shows the right pictures and uses
 * them again.
 */
#include "solitaire/authoring/level_generator.h"

#include <algorithm>
#include <set>

#include "solitaire/authoring/board_preview.h"
#include "solitaire/looks/card_sprite_manager.h"
#include "tests/solitaire/support/level_decks.h"
#include "tests/solitaire/support/player/planner.h"
#include "tests/solitaire/support/table_test.h"

namespace frellow::Solitaire {
namespace {

class LevelGeneratorTest : public TableTest {
protected:
    LevelGeneratorTest() { settings.logToTerminal = false; }

    std::vector<LevelDataOld> Generate(int deals, int maximumMoveCount = 1000) {
        // The seed is the same on each call, so calls with equal arguments go through the same
        // deals. The repeated run and the move limits below depend on that.
        LevelGenerator generator(folder.Path(), RandomSource(7));
        generator.createLevelEachTime = deals;
        generator.maximumMoveCount = maximumMoveCount;
        generator.StartCreateLevel();

        std::vector<LevelDataOld> levels;
        for (const Files::Path& file : generator.SavedFiles()) {
            levels.push_back(ParseJson<LevelDataOld>(Files::Read(file).value()).value());
        }
        return levels;
    }

    std::ptrdiff_t FileCount() const {
        return std::ranges::distance(std::filesystem::directory_iterator(folder.Path() / "Save/Levels"));
    }
};

TEST_F(LevelGeneratorTest, SavesOnlyDealsThatCanBeWonAndNeverOverAnother) {
    const std::vector<LevelDataOld> levels = Generate(20);
    ASSERT_GE(levels.size(), 2);
    EXPECT_EQ(Logged("FINISH WITH"), std::ssize(levels));
    // A deal either finishes or runs out of moves. If 6 of the 20 are saved, 14 have to be logged
    // here.
    EXPECT_EQ(Logged("OUT OF MOVE"), 20 - std::ssize(levels));
    EXPECT_EQ(Logged("COMPLETE CREATE 20 LEVEL"), 1);
    for (const LevelDataOld& level : levels) EXPECT_TRUE(FindPlan(DealModel::OfDeck(level.deck, {}, false)));

    // The same seed, within the same second.
    EXPECT_EQ(Generate(20).back().deck, levels.back().deck);
    // Equal decks from the second run need files of their own: 6 levels saved twice make 12 files,
    // and an overwritten one would lower the count.
    EXPECT_EQ(FileCount(), 2 * std::ssize(levels));
}

TEST_F(LevelGeneratorTest, TheLastStepAllowedMayStillWin) {
    // The shortest win of this seed marks the limit exactly. If it takes 90 moves, a maximum of 90
    // still saves it, and 89 saves nothing.
    const int fewest = std::ranges::min(Generate(20), {}, &LevelDataOld::moveCount).moveCount;
    EXPECT_FALSE(Generate(20, fewest).empty());
    EXPECT_TRUE(Generate(20, fewest - 1).empty());
}

TEST_F(LevelGeneratorTest, ADeckThatCannotBeWrittenEndsTheRun) {
    // A file now has the name of the folder that the levels go into, so saving the first one
    // fails.
    Files::Replace(folder.Path() / "Save", "in the way");
    EXPECT_THROW(Generate(20), Files::Error);
    EXPECT_EQ(Logged("SUCCESS"), 0);
}

TEST_F(LevelGeneratorTest, TheShippedDecksAreWholeAndDistinctAndOpenGently) {
    std::set<std::string> decks;
    for (int number = 1; number <= kShippedLevels; ++number) {
        const LevelDataOld level = ShippedLevel(number);
        EXPECT_TRUE(std::ranges::is_permutation(level.deck, FullDeck())) << number;
        decks.insert(JsonArchive::Write(level.deck));
    }
    // The set drops equal decks, so one repeat would make it smaller than the number of levels.
    EXPECT_EQ(decks.size(), kShippedLevels);
    for (int number = 1; number < 30; ++number) {
        EXPECT_LE(ShippedLevel(number).moveCount, ShippedLevel(number + 1).moveCount) << number;
    }
}

TEST_F(LevelGeneratorTest, ThePreviewShowsABoardAndReusesItsPictures) {
    BoardPreview& preview = Node::Create("Preview").Add<BoardPreview>();
    GameData board;
    board.tableaus[2].Add({ParseCard("3c"), CardState::FACE_DOWN});
    board.tableaus[2].Add({ParseCard("Qh"), CardState::FACE_UP});
    preview.LoadUIFromData(board);

    const std::vector<CardUI*> column = preview.tableaus[2]->GetAllInChildren<CardUI>();
    ASSERT_EQ(column.size(), 2);
    EXPECT_EQ(column[0]->sprite->sprite, CardSpriteManager::backCardSprite());
    EXPECT_EQ(column[1]->sprite->sprite, CardSpriteManager::GetCardSprite(ParseCard("Qh")));
    EXPECT_EQ(column[1]->GetNode().Name(), "QUEEN_HEARTS");

    board = {};
    board.foudations[1].Add({ParseCard("As"), CardState::FACE_UP});
    preview.LoadUIFromData(board);
    // The new board needs one picture. The first card's object moves to the foundation for it, and
    // the second stays in existence but inactive.
    EXPECT_TRUE(preview.tableaus[2]->Children().empty());
    EXPECT_EQ(preview.foudations[1]->GetInChildren<CardUI>(), column[0]);
    EXPECT_FALSE(column[1]->GetNode().IsActive());
}

}  // namespace
}  // namespace frellow::Solitaire
