#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/singleton.h"
#include "foundation/records/game_mode.h"

namespace frellow {

inline constexpr std::string_view kPlayScene = "PlayScene";

/// Knows which level is on screen and which deck file it deals, and loads the card table for it. It lasts the whole
/// run.
class LevelController final : public Singleton<LevelController> {
public:
    static constexpr int MaxLevel = 10'000;
    static constexpr std::string_view kLevelFolder = "LevelTextDesign/Classic";

    /// How many levels files of these names make: all that are numbered, or without `includeBreak` the last number of
    /// the first unbroken run, which must be at least two long.
    static int CountLevels(const std::vector<std::string>& fileNames, bool includeBreak);

    /// Reads the level files and counts them.
    void CountTotalLevel(bool includeBreak);
    int GetTotalLevel(GameMode mode) const;
    /// The number of the file that a level deals. The level order must have been built.
    int GetMapFromLevel(int level) const;

    /// Starts the highest unlocked level.
    void StartLevel();
    /// Covers the screen, and a moment later loads the card table for `currentLevel`.
    void LoadCurrentScene();
    /// Takes up the deck of `currentLevel`. False when it has no file.
    bool SelectDeck();
    void Restart();
    /// Unlocks the next level, without writing the save.
    void PrepareNextLevel();
    /// The player leaves a level for the home screen, which changes nothing here.
    void OnQuit() override {}
    /// Gives up on a level that cannot be dealt: logs why, tells the player and returns to the home screen.
    void AbandonLevel(std::string_view reason) const;

    GameMode gameMode = GameMode::Classic;
    /// Counted from 1; 0 until a level has been started.
    int currentLevel = 0;
    /// The name of the file last asked for, as in "Level 12", and the text of the last one that was found.
    std::string currentMapAfterLoad;
    std::string currentLevelDesignFromResource;
    /// The slot of each level in the level order, level 1 first.
    std::vector<int> levelMaps;
    std::map<std::string, std::string> levelFromResourceFolderDict;

private:
    std::map<GameMode, int> _totalLevelsByMode;
};

}  // namespace frellow
