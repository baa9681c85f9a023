#pragma once

#include "economy/host.h"

namespace frellow {

/// Answers from its fields, and counts what it is asked for.
class RecordingEconomyHost : public EconomyHost {
public:
    int CurrentLevel() const override { return level; }
    void AskToRestart() override { ++restartWarnings; }
    void RestartLevel() override { ++restarts; }

    int level = 1;
    int restartWarnings = 0;
    int restarts = 0;
};

}  // namespace frellow
