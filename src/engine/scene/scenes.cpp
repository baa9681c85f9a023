/*
 * Changes scenes in two steps: Load only notes a known name, and LoadPending later dismantles the
 * old scene, runs the new builder and raises the signal. Both share one run-local Catalog.
 */
#include "engine/scene/scenes.h"

#include <map>
#include <optional>
#include <utility>

#include "engine/core/clocks.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/scene/world.h"

namespace frellow::Scenes {
namespace {

struct Catalog {
    std::map<std::string, Action, std::less<>> builders;
    std::string current;
    std::optional<std::string> pending;
    Signal<const std::string&> loaded;
};

}  // namespace

void Register(std::string name, Action builder) {
    RunLocal<Catalog>().builders[std::move(name)] = std::move(builder);
}

bool Exists(std::string_view name) {
    return RunLocal<Catalog>().builders.contains(name);
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : RunLocal<Catalog>().builders) names.push_back(name);
    return names;
}

bool Load(std::string_view name) {
    if (!Exists(name)) {
        Log::Error("There is no scene '{}'.", name);
        return false;
    }
    // A later Load replaces one that is still waiting.
    RunLocal<Catalog>().pending = name;
    return true;
}

void LoadPending() {
    Catalog& catalog = RunLocal<Catalog>();
    Clocks& clocks = RunLocal<Clocks>();
    if (!catalog.pending || clocks.paused) return;

    // The request is cleared before any closing call or builder runs, so a Load made by one of
    // them is kept for the next LoadPending.
    const std::string name = *std::exchange(catalog.pending, std::nullopt);
    RunLocal<World>().DismantleScene();
    catalog.current = name;
    clocks.sceneLoadedAt = clocks.now;
    {
        // This scope must end before the signal: leaving it wakes the components that the builder
        // made.
        const Assembly assembly;
        Guarded(catalog.builders.at(name));
    }
    catalog.loaded.Emit(name);
}

void DestroyAll() {
    World& world = RunLocal<World>();
    const std::vector<Node*>& topmost = world.Root().Children();
    // Passes a copy made of handles, so the walk doesn't depend on the live list of children.
    world.Dismantle({topmost.begin(), topmost.end()});
}

const std::string& Current() {
    return RunLocal<Catalog>().current;
}

Signal<const std::string&>& Loaded() {
    return RunLocal<Catalog>().loaded;
}

const Node& Root() {
    return RunLocal<World>().Root();
}

}  // namespace frellow::Scenes
