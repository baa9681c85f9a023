#pragma once

#include <string_view>

#include "app/scenes/loading_scene.h"

namespace frellow {

inline constexpr std::string_view kFirstScene = kLoadingScene;

/// Gives each floor its host, from hosts/.
void ProvideHosts();
/// Names the builders in scenes/.
void RegisterScenes();
/// Begins the run in a registered scene. The game's own two and the harness get all that lives for the whole run; a
/// gallery stands alone.
void StartIn(std::string_view scene);

}  // namespace frellow
