#pragma once

namespace frellow {

/// What the economy needs from the game around it.
class EconomyHost {
public:
    virtual ~EconomyHost() = default;

    /// The level on screen.
    virtual int CurrentLevel() const = 0;

    /// Warns that a restart costs a life, and lets the player choose.
    virtual void AskToRestart() = 0;
    /// Replays the level at no cost and without an interstitial.
    virtual void RestartLevel() = 0;
};

}  // namespace frellow
