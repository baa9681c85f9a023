#pragma once

#include <string>
#include <string_view>

#include "solitaire/cards/card.h"
#include "solitaire/game/game_manager.h"
#include "tests/solitaire/support/boards.h"
#include "tests/solitaire/support/recording_table_host.h"
#include "tests/ui/support/ui_test.h"

namespace frellow::Solitaire {

/// Gives a run that has the popup registry a recording host and a scene "PlayScene" that holds a bare table. The
/// player has seen how to play, and nothing moves or is suggested by itself.
void AssembleTable();

/// Where to touch a card: the strip at its top, which shows whatever lies on it.
Vec2 TouchPointOf(const Card& card);

/// A run in which a test deals a table, or resumes one from a board, and plays on it by real input.
class TableTest : public UiTest {
protected:
    void Assemble() override;

    static RecordingTableHost& Host() { return dynamic_cast<RecordingTableHost&>(Use<TableHost>()); }
    static GameManager& Table() { return *GameManager::Instance(); }
    static SnapManager& Column(int index) { return *Table().GetTableauSnapManagers().at(index); }
    static SnapManager& Foundation(int index) { return *Table().GetFoundationSnapManagers().at(index); }
    static SnapManager& Stock() { return Table().StockSnapManager(); }
    static SnapManager& Talon() { return Table().TalonSnapManager(); }
    static Card& CardNamed(std::string_view name);

    /// Makes this the goal of the host's level.
    static void SetGoal(const GoalDefinition& goal, bool drawsThree = false);

    /// Loads the table and runs until it takes input: the host's deck, or the stored board.
    void Deal();
    void Resume(const Board& board);

    /// Runs until nothing moves.
    void Settle();

    /// These also settle.
    void TapCard(std::string_view name);
    void TapStock();
    void DragCard(std::string_view name, const SnapManager& to);
};

}  // namespace frellow::Solitaire
