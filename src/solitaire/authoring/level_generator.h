#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/files/files.h"
#include "solitaire/hints/move_finder.h"

namespace frellow::Solitaire {

/// Makes level decks: it shuffles, plays each deal by the hint's move finder, drawing one card at a time, and saves
/// those in which it uncovers every card. Such a deal can always be won. The game itself never runs it.
class LevelGenerator {
public:
    /// The decks go to "Save/Levels" under `resourceFolder`.
    LevelGenerator(const Files::Path& resourceFolder, RandomSource random);

    /// Plays `createLevelEachTime` deals. Throws Files::Error when a deck cannot be written.
    void StartCreateLevel();

    /// In the order in which they were written.
    const std::vector<Files::Path>& SavedFiles() const { return savedFiles_; }

    /// The last deal, as it was left.
    const GameData& Board() const { return finder_.board; }

    int maximumMoveCount = 1000;
    int createLevelEachTime = 5;

private:
    void Restart();
    void SpawnStack();
    void SpawnNewGame(std::vector<CardTpl> cards);
    void SpawnTableauCards(std::vector<CardTpl>& cards);
    void SpawnStockCards(const std::vector<CardTpl>& cards);

    void AutoMove();
    bool MoveFromColumns();
    bool MoveFromTalon();
    void TouchStock();
    void RenewStockFromTalon();
    bool IsWin() const;
    void SaveCurrentDeck();

    Files::Path folder_;
    RandomSource random_;
    MoveFinder finder_;
    std::vector<CardTpl> deck;
    int moveCount = 0;
    int levelCreated = 0;
    std::vector<Files::Path> savedFiles_;
};

}  // namespace frellow::Solitaire
