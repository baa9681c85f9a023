#pragma once

#include "debug/overlay/option_container.h"

namespace frellow {

/// Everything that the debug panel offers to testers. Most of it writes to the save or to the run's switches directly,
/// past the gates of the game. It lasts the whole run, and the numbers typed into it are not stored.
class DebugOptions final : public OptionContainer {
public:
    static DebugOptions& Current();

    DebugOptions();

    // What the actions of the same names take.
    int InterCooldownDay = 0;
    int InterCooldownLevel = 0;
    int Gold = 0;
    int TargetLevel = 0;

private:
    void AddOffersOptions();
    void AddLocalizationOptions();
    void AddCooldownOptions();
    void AddMiscOptions();
    void AddTimeOptions();
    void AddLevelOptions();
    void AddCheatOptions();
    void AddAdOptions();
    void AddGeneralOptions();
};

}  // namespace frellow
