#include "app/scenes/play_scene.h"

#include "economy/boosters/booster_bar.h"
#include "economy/economy_scene.h"
#include "foundation/foundation_scene.h"
#include "services/services_scene.h"
#include "solitaire/table_scene.h"
#include "ui/popups/top_canvas.h"

namespace frellow {

void BuildPlayScene() {
    if (TopCanvas::Instance()) {
        AddBoosterBar(Solitaire::BuildTable());
        return;
    }

    // TODO(wire): the loading scene makes these
    BuildFoundation();
    Solitaire::CreateTableServices();
    auto& popups = CreatePersistent<TopCanvas>("TopCanvas");
    BuildServices(popups);
    BuildEconomy(popups);
    Scenes::Load(Scenes::Current());
}

}  // namespace frellow
