#include "app/assembly.h"

#include "app/scenes/engine_gallery.h"
#include "engine/scene/scenes.h"

namespace frellow {

void ProvideHosts() {
    // TODO(wire): one line for each floor's host.
}

void RegisterScenes() {
    Scenes::Register("EngineGallery", BuildEngineGallery);
}

}  // namespace frellow
