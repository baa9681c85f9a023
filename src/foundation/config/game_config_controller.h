#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/signal.h"
#include "foundation/config/game_config.h"
#include "foundation/core/singleton.h"

namespace frellow {

/// Holds the game's tunable values: first the scene's, then whatever the remote configuration says. It fetches that
/// at start-up, with retries, and once more when the attribution properties are known.
class GameConfigController final : public Singleton<GameConfigController>, public GameConfig {
public:
    explicit GameConfigController(const GameConfig& sceneValues = SceneConfig());

    /// Starts the fetch, which waits for the cloud platform.
    void Initialize();

    /// The activated value of one key. A key that is missing or does not read is logged and gives the default.
    static std::string GetRemoteString(std::string_view key, std::string_view defaultValue = {});
    static int GetRemoteInt(std::string_view key, int defaultValue);
    static bool GetRemoteBool(std::string_view key, bool defaultValue);

    /// The first fetch has reached an outcome, and whether its last apply ran to the end.
    bool RemoteConfigAttemptFinished() const { return attemptFinished_; }
    bool RemoteConfigAttemptSucceeded() const { return attemptSucceeded_; }

    /// The second fetch has run or never will, and whether it applied its values.
    bool UserPropertyRefetchFinished() const { return refetchFinished_; }
    bool UserPropertyRefetchApplied() const { return refetchApplied_; }

    /// Whether this is a build for testers.
    static bool isTestAPK();

    /// Shows the test controls for the rest of the run.
    static bool isTestMode();
    static void SetTestMode(bool isOn);

    // Goals

    /// A copy with at most one limit and at most one of value and suit. Its `flip3Card` is never set.
    GoalLevelData GetGoalConfig(int level) const;
    bool IsLevelApplyFlip3Cards(int level) const;
    int GetFlipCardAmount(int level) const;
    bool IsLevelApplyHardIcon(int level) const;

    // The level order. A level number picks a slot, and a slot picks a level file.

    /// Builds the file order and hands the slots to the host. Throws when there are no level files.
    void InitLevelIndex();

    /// Rebuilds the file order as "levelAdjustment" says.
    void UpdateLevelAdjustment();

    /// The number of the file that a slot deals; a slot outside the order deals its nearest end.
    int GetLevelIndexAfterSwap(int slot) const;

    /// The file order.
    std::vector<int> levelIndex;

    /// True once an apply has run, even one that failed halfway.
    bool fetchCompleted = false;

    /// Raised after every apply.
    Signal<> onRemoteConfigFetchSucceeded;

private:
    Task<> FetchWithRetries();
    Task<> RefetchWithUserProperties();
    Task<bool> FetchAttempt(std::string phase, int attempt);
    bool Apply();
    void GiveUp();

    const GoalLevelData* FindGoal(int level) const;

    GameConfig sceneValues_;
    bool attemptFinished_ = false;
    bool attemptSucceeded_ = false;
    bool refetchFinished_ = false;
    bool refetchApplied_ = false;
};

}  // namespace frellow
