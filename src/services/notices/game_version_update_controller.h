#pragma once

#include <string_view>

#include "engine/async/routine.h"
#include "foundation/core/singleton.h"

namespace frellow {

/// Asks the player to update when the remote configuration announces a newer version than this one.
class GameVersionUpdateController final : public Singleton<GameVersionUpdateController> {
public:
    /// Checks once, as soon as the remote configuration has been applied.
    void Initialize();

    /// A version is two to four numbers with dots between them; "1.2" is older than "1.2.0". Throws for anything else.
    static bool IsNewerVersion(std::string_view newVersion, std::string_view currentVersion);
    /// Logs the comparison, for a developer to read.
    static void Test(std::string_view newVersion, std::string_view currentVersion);

private:
    Routine CheckVersion();
};

}  // namespace frellow
