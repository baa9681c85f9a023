/*
 * Sets up a scene with a bare table and plays on it for the tests. AssembleTable registers the
 * services and the scene, Deal or Resume then loads it, and the tap and drag helpers end in
 * Settle, so a test can check the piles straight away. A goal has to be set before Resume, which
 * saves it along with the board.
 */
#include "tests/solitaire/support/table_test.h"

#include <limits>

#include "engine/files/prefs.h"
#include "engine/graphics/screen.h"
#include "foundation/core/game_constant.h"
#include "solitaire/saves/save_manager.h"
#include "solitaire/table_scene.h"

namespace frellow::Solitaire {

void AssembleTable() {
    Provide<TableHost, RecordingTableHost>();
    CreateTableServices();
    Scenes::Register("PlayScene", [] { BuildTable(); });
    Prefs::SetInt(GameConstant::FIRST_TIME_PLAY, 1);

    GameConfig& config = *GameConfigController::Instance();
    config.enable_auto_pull = config.Subtle_Show_Pull_A = config.Pull_K_Avalable = 0;
    config.stuck_inactivity_seconds = config.stuck_deck_cycles = std::numeric_limits<int>::max();
}

Vec2 TouchPointOf(const Card& card) {
    const Rect rect = Screen::RectOf(card.GetNode());
    // Screen y grows downwards: a card 200 high whose top is at 500 is touched at 516.
    return {rect.Center().x, rect.min.y + rect.Size().y * 0.08f};
}

void TableTest::Assemble() {
    UiTest::Assemble();
    AssembleTable();
}

Card& TableTest::CardNamed(std::string_view name) {
    for (Card* card : Table().AllCards()) {
        if (card->GetCardValue() == ParseCard(name)) return *card;
    }
    // A name that is not on the table ends the test here rather than giving it a null card.
    throw std::logic_error(std::string(name) + " is not on the table.");
}

void TableTest::SetGoal(const GoalDefinition& goal, bool drawsThree) {
    // Replaces the whole list with one entry for the level the host has now; if the level changes
    // later, the goal does not follow.
    Config().level_goal_config = {{Host().level, drawsThree, goal}};
}

void TableTest::Deal() {
    Scenes::Load("PlayScene");
    Frames();
    // A failed assertion leaves only Deal, so the caller still runs its next line.
    ASSERT_TRUE(RunUntil([] { return Table().IsInit(); }, 3));
    Frames();
}

void TableTest::Resume(const Board& board) {
    // Must be stored before the scene loads, as the table is restored from the save.
    SaveManager::Store(board.Saved(Config().GetGoalConfig(Host().level)));
    Deal();
}

void TableTest::Settle() {
    // Long enough for the draw that follows a recycle to begin.
    constexpr int kQuietFrames = 9;

    int quiet = 0;
    // One busy frame sets the count back to 0, so the nine frames must be consecutive.
    EXPECT_TRUE(RunUntil([&] { return (quiet = Table().IsAtRest() ? quiet + 1 : 0) == kQuietFrames; }, 10));
}

void TableTest::TapCard(std::string_view name) {
    Tap(TouchPointOf(CardNamed(name)));
    Settle();
}

void TableTest::TapStock() {
    Tap(Stock().GetNode());
    Settle();
}

void TableTest::DragCard(std::string_view name, const SnapManager& to) {
    const Card* top = to.GetTopCard();
    Drag(TouchPointOf(CardNamed(name)), Screen::PositionOf(top ? top->GetNode() : to.GetNode()));
    Settle();
}

}  // namespace frellow::Solitaire
