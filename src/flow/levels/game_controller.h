#pragma once

#include "engine/core/signal.h"
#include "foundation/core/singleton.h"

namespace frellow {

/// Replays levels, and decides whether an interstitial comes between two of them. It lasts the whole run.
class GameController final : public Singleton<GameController> {
public:
    int currentLevel() const;

    /// `callback` runs once: after the ad, or at once when there is none.
    void ShowInterstitial(int level, bool isWin, Action callback = {}) const;
    /// Asks the player what a restart is worth to them.
    void Restart() const;
    /// Counts the deal as lost and deals the level again, without waiting for the interstitial.
    void OnRestart(bool showInterstitial) const;

    /// For testers: counts the level as won, and starts the highest one.
    void OnWin(bool showInters, Action callback = {}) const;
    void LoadNextLevel() const;
};

}  // namespace frellow
