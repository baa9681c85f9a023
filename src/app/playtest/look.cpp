/*
 * Builds the JSON picture of the screen from the scene, the buttons and labels that Inspect finds,
 * and the count of logged exceptions. LookAtGame then adds the game's own members to the same
 * object.
 */
#include "app/playtest/look.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspect.h"

namespace frellow {

using nlohmann::json;

json Look() {
    json look = {{"scene", Scenes::Current()},
                 {"buttons", json::array()},
                 {"labels", json::array()},
                 {"exceptions", Log::ExceptionCount()}};
    for (const Inspect::ButtonInfo& button : Inspect::Buttons()) {
        look["buttons"].push_back({{"name", button.name}, {"rect", DescribeRect(button.rect)}});
    }
    for (const Inspect::LabelInfo& label : Inspect::Labels()) {
        look["labels"].push_back({{"text", label.text}, {"rect", DescribeRect(label.rect)}, {"fits", label.fits}});
    }
    LookAtGame(look);
    return look;
}

json DescribeRect(const Rect& rect) {
    // Scales by 100, rounds and scales back: 10.126 becomes 1012.6, then 1013, then 10.13.
    const auto rounded = [](double pixels) { return std::round(pixels * 100) / 100; };
    return {rounded(rect.min.x), rounded(rect.min.y), rounded(rect.Size().x), rounded(rect.Size().y)};
}

}  // namespace frellow
