#pragma once

#include <string_view>

namespace frellow {

// TODO(wire): the loading scene comes first.
inline constexpr std::string_view kFirstScene = "EngineGallery";

/// Gives each floor its host, from hosts/.
void ProvideHosts();

/// Names the builders in scenes/.
void RegisterScenes();

}  // namespace frellow
