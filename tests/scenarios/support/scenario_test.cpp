/*
 * Launches the game on a services file made from a JSON text, then plays it through commands.
 * UseServices replaces the whole text, so a patch must come after it, and Assemble writes out what
 * has gathered by then.
 */
#include "tests/scenarios/support/scenario_test.h"

#include <fstream>

#include "app/game_run.h"
#include "engine/files/files.h"
#include "engine/files/resources.h"

namespace frellow {

void ScenarioTest::Assemble() {
    const TemporaryFolder scratch;
    const Options options{.servicesFile = scratch.Path() / "services.json", .language = language, .scene = scene};
    // The unnamed stream closes with this statement, so the file is complete before Install gets
    // its path.
    std::ofstream(options.servicesFile) << services;
    GameRun::Install(options);
    driver_.emplace(*engine);
}

void ScenarioTest::UseServices(std::string_view name) {
    services = Files::Read(Resources::DefaultFolder() / fmt::format("services/{}.json", name)).value();
}

void ScenarioTest::PatchServices(std::string_view patch) {
    nlohmann::json file = nlohmann::json::parse(services);
    file.merge_patch(nlohmann::json::parse(patch));
    services = file.dump();
}

nlohmann::json ScenarioTest::Do(std::string_view command) {
    nlohmann::json answer = Try(command);
    EXPECT_EQ(answer.at("ok"), true) << command << ": " << answer.value("error", "");
    return answer;
}

void ScenarioTest::PressWhenReady(std::string_view name) {
    RunUntil([&] { return CanPress(name); });
    Press(name);
}

}  // namespace frellow
