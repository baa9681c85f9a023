#include "app/assembly.h"

#include "app/hosts/economy_host.h"
#include "app/hosts/foundation_host.h"
#include "app/hosts/services_host.h"
#include "app/hosts/table_host.h"
#include "app/hosts/ui_host.h"
#include "app/scenes/engine_gallery.h"
#include "app/scenes/kit_gallery.h"
#include "app/scenes/offers_example.h"
#include "app/scenes/play_scene.h"
#include "engine/scene/scenes.h"

namespace frellow {

void ProvideHosts() {
    // TODO(wire): one line for each floor's host.
    ProvideFoundationHost();
    ProvideUiHost();
    ProvideTableHost();
    ProvideServicesHost();
    ProvideEconomyHost();
}

void RegisterScenes() {
    Scenes::Register("EngineGallery", BuildEngineGallery);
    Scenes::Register("KitGallery", BuildKitGallery);
    Scenes::Register("OffersExample", BuildOffersExample);
    Scenes::Register("PlayScene", BuildPlayScene);
}

}  // namespace frellow
