/*
 * Turns the options into engine settings and starts a run from them. The desktop run follows the
 * system's clock, while the other starts at a given moment of virtual time. Both end in the same
 * constructor, which builds the engine, requires the resources, and then installs the sandbox,
 * hosts and scenes before it starts the first scene.
 */
#include "app/game_run.h"

#include <chrono>
#include <ctime>
#include <random>

#include <fmt/core.h>

#include "app/assembly.h"
#include "engine/core/strings.h"
#include "engine/files/resources.h"
#include "engine/scene/scenes.h"
#include "platform/sandbox/install.h"

namespace frellow {
namespace {

EngineSettings SettingsFor(const Options& options) {
    EngineSettings settings{.dataFolder = options.dataFolder};
    // An option that was not given leaves the engine's default in place.
    settings.screenSize = options.size.value_or(settings.screenSize);
    settings.seed = options.seed.value_or(settings.seed);
    return settings;
}

std::int64_t SystemMilliseconds() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

int SystemUtcOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC, such as 7200 where local time is two hours ahead.
    return static_cast<int>(local.tm_gmtoff);
}

}  // namespace

GameRun GameRun::OnDesktop(const Options& options) {
    EngineSettings settings = SettingsFor(options);
    std::random_device entropy;
    // Without a seed in the options, a desktop run draws one from the whole 64-bit range, where a
    // run on virtual time keeps the engine's default.
    settings.seed = options.seed.value_or(std::uniform_int_distribution<std::uint64_t>()(entropy));
    settings.wallClock = SystemMilliseconds;
    settings.utcOffsetSeconds = SystemUtcOffset();
    return GameRun(settings, options, true);
}

GameRun GameRun::OnVirtualTime(const Options& options, std::int64_t startTime) {
    EngineSettings settings = SettingsFor(options);
    settings.virtualStart = startTime;
    return GameRun(settings, options, false);
}

GameRun::GameRun(const EngineSettings& settings, const Options& options, bool usesDesktop) : engine_(settings) {
    Resources::RequireAll();
    Install(options, usesDesktop);
}

void GameRun::Install(const Options& options, bool usesDesktop) {
    InstallSandbox({.servicesFile = options.servicesFile, .language = options.language, .usesDesktop = usesDesktop});
    ProvideHosts();
    RegisterScenes();

    const std::string_view scene = options.scene.empty() ? kFirstScene : options.scene;
    // This has to follow the registration, which makes the names known, and it stops an unknown
    // name before anything is loaded.
    if (!Scenes::Exists(scene)) {
        throw std::runtime_error(
            fmt::format("There is no scene \"{}\". The scenes are: {}.", scene, Strings::Join(Scenes::Names(), ", ")));
    }
    StartIn(scene);
}

}  // namespace frellow
