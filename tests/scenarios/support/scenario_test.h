#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/playtest/playtest.h"
#include "tests/platform/support/platform_test.h"

namespace frellow {

/// The whole game, played as playtest plays it. A test chooses what it needs and then calls Launch itself;
/// Press, Shows, Run, Away, Relaunch, Events and the rest come from the fixtures below.
class ScenarioTest : public PlatformTest {
protected:
    ScenarioTest() { UseServices("default"); }
    void SetUp() override {}
    void Assemble() override;

    /// These two hold from the next launch on. The name is that of a file in assets/services, without its ending.
    void UseServices(std::string_view name);

    /// A JSON merge patch: R"({"remoteConfig": {"hint_cost": 5}})".
    void PatchServices(std::string_view patch);

    /// Gives the answer to a playtest command, and fails the test when that is an error.
    nlohmann::json Do(std::string_view command);
    nlohmann::json Try(std::string_view command) { return driver_->Execute(command); }
    nlohmann::json Look() { return Do("look"); }

    /// Runs frames until the button is within reach, and presses it.
    void PressWhenReady(std::string_view name);

    /// Empty for the game's own first scene.
    std::string scene;

private:
    std::optional<Playtest> driver_;
};

}  // namespace frellow
