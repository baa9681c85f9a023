#include "app/scenes/loading_scene.h"

#include <fmt/format.h>

#include "debug/debug_scene.h"
#include "economy/economy_scene.h"
#include "engine/files/resources.h"
#include "flow/camera/fade_camera.h"
#include "flow/flow_scene.h"
#include "flow/levels/level_controller.h"
#include "flow/startup/loading_controller.h"
#include "foundation/foundation_scene.h"
#include "offers/game/diagnostics/external_offers_diagnostics_runner.h"
#include "offers/game/offers_scene.h"
#include "services/services_scene.h"
#include "solitaire/table_scene.h"
#include "ui/popups/top_canvas.h"

namespace frellow {

void BuildPersistentObjects() {
    if (LevelController::CountLevels(Resources::List(LevelController::kLevelFolder), false) <= 0) {
        throw std::runtime_error(fmt::format("There are no usable level files in {}.",
                                             Resources::PathOf(LevelController::kLevelFolder).string()));
    }
    BuildFoundation();
    ExternalOffersDiagnosticsRunner::Install();
    TopCanvas& popups = CreatePersistent<TopCanvas>("TopCanvas");
    BuildServices(popups);
    Solitaire::CreateTableServices();
    BuildEconomy(popups);
    BuildOffers(popups);
    BuildFlow(popups);
    BuildDebug(popups);
}

void BuildLoadingScene() {
    Node::Create("LoadingController").Add<LoadingController>();
    Node::Create("FadeCamera").Add<FadeCamera>();
}

}  // namespace frellow
