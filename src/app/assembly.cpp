#include "app/assembly.h"

#include "app/hosts/foundation_host.h"
#include "app/hosts/ui_host.h"
#include "app/scenes/engine_gallery.h"
#include "app/scenes/kit_gallery.h"
#include "engine/scene/scenes.h"

namespace frellow {

void ProvideHosts() {
    // TODO(wire): one line for each floor's host.
    ProvideFoundationHost();
    ProvideUiHost();
}

void RegisterScenes() {
    Scenes::Register("EngineGallery", BuildEngineGallery);
    Scenes::Register("KitGallery", BuildKitGallery);
}

}  // namespace frellow
