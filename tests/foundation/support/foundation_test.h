#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/game_config_controller.h"
#include "foundation/save/save_controller.h"
#include "tests/foundation/support/recording_foundation_host.h"
#include "tests/platform/support/platform_test.h"

namespace frellow {

/// A run with the foundation's objects in its scene and the sound table ready. It holds a new save without the
/// starting grants, and the scene's configuration: nothing is fetched until a test asks.
/// A fixture that overrides Assemble calls this one first.
class FoundationTest : public PlatformTest {
protected:
    /// Each value is the text that the server sends, JSON for a structured key.
    using RemoteValues = std::map<std::string, std::string>;

    void Assemble() override;

    /// The quickest way to change a setting: `Config().hint_cost = 50`.
    static GameConfigController& Config() { return *GameConfigController::Instance(); }
    static SaveController& Saves() { return *SaveController::Instance(); }

    /// Adds to what the sandbox serves in this run, from the next fetch on.
    static void ServeRemote(const RemoteValues& values);

    /// Serves the values and runs frames until they have been fetched and applied, which makes the starting grants.
    void ApplyRemote(const RemoteValues& values = {});

    /// Serves and activates the values without applying them, for keys that are read by name.
    void ActivateRemote(const RemoteValues& values);

    /// How often a sound has started, over all the runs of the test.
    int TimesPlayed(std::string_view soundName) const;

    /// This run's host. A floor that wants some calls to reach its own classes provides a subclass in its place.
    static RecordingFoundationHost& FoundationCalls();

private:
    std::vector<std::string> soundsPlayed_;
};

}  // namespace frellow
