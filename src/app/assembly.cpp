/*
 * Joins the parts of the program before it runs: it provides the hosts, registers the scene
 * builders under their names and starts the run in one of them. Registration must come before
 * StartIn, which loads its scene by name.
 */
#include "app/assembly.h"

#include "app/hosts/debug_host.h"
#include "app/hosts/economy_host.h"
#include "app/hosts/flow_host.h"
#include "app/hosts/foundation_host.h"
#include "app/hosts/services_host.h"
#include "app/hosts/table_host.h"
#include "app/hosts/ui_host.h"
#include "app/scenes/engine_gallery.h"
#include "app/scenes/kit_gallery.h"
#include "app/scenes/offers_example.h"
#include "app/scenes/play_scene.h"
#include "debug/harness/harness_scene.h"
#include "engine/scene/scenes.h"
#include "flow/levels/level_controller.h"

namespace frellow {

void ProvideHosts() {
    ProvideFoundationHost();
    ProvideUiHost();
    ProvideServicesHost();
    ProvideTableHost();
    ProvideEconomyHost();
    ProvideFlowHost();
    ProvideDebugHost();
}

void RegisterScenes() {
    Scenes::Register(std::string(kLoadingScene), BuildLoadingScene);
    Scenes::Register(std::string(kPlayScene), BuildPlayScene);
    Scenes::Register(std::string(kHarnessScene), BuildHarnessScene);
    Scenes::Register("EngineGallery", BuildEngineGallery);
    Scenes::Register("KitGallery", BuildKitGallery);
    Scenes::Register("OffersExample", BuildOffersExample);
}

void StartIn(std::string_view scene) {
    // Built ahead of the load, so that they are already there for the scene. Any other scene, such
    // as KitGallery, is loaded without them.
    if (scene == kLoadingScene || scene == kPlayScene || scene == kHarnessScene) BuildPersistentObjects();
    Scenes::Load(scene);
}

}  // namespace frellow
