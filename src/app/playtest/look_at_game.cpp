#include <nlohmann/json.hpp>

#include "app/playtest/look.h"
#include "ui/popups/shown_popups.h"

namespace frellow {

using nlohmann::json;

void LookAtGame(json& look) {
    look["popups"] = ShownPopups();
    look["save"] = json::object();  // TODO(wire): SaveController's record, as in save.dat
    // TODO(wire): look["piles"] from GameManager, when there is one
}

}  // namespace frellow
