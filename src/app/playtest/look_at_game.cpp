#include <nlohmann/json.hpp>

#include "app/playtest/look.h"

namespace frellow {

using nlohmann::json;

void LookAtGame(json& look) {
    look["popups"] = json::array();  // TODO(wire): the class names of the BasePopups that show, bottom first
    look["save"] = json::object();   // TODO(wire): SaveController's record, as in save.dat
    // TODO(wire): look["piles"] from GameManager, when there is one
}

}  // namespace frellow
