#include "app/scenes/play_scene.h"

#include "foundation/foundation_scene.h"
#include "solitaire/table_scene.h"
#include "ui/popups/top_canvas.h"

namespace frellow {

void BuildPlayScene() {
    if (TopCanvas::Instance()) {
        Solitaire::BuildTable();
        return;
    }

    // TODO(wire): the loading scene makes these
    BuildFoundation();
    Solitaire::CreateTableServices();
    CreatePersistent<TopCanvas>("TopCanvas");
    Scenes::Load(Scenes::Current());
}

}  // namespace frellow
