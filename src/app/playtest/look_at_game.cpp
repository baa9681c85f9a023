#include <nlohmann/json.hpp>

#include "app/playtest/look.h"
#include "foundation/save/save_controller.h"
#include "foundation/save/save_file.h"
#include "ui/popups/shown_popups.h"

namespace frellow {

using nlohmann::json;

void LookAtGame(json& look) {
    look["popups"] = ShownPopups();
    look["save"] = SaveController::Instance() ? json::parse(SaveFile::Write(PlayerSave())) : json::object();
    // TODO(wire): look["piles"] from GameManager, when there is one
}

}  // namespace frellow
