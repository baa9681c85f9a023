/*
 * Lists popups by searching the scenes for components marked AnyPopup and sorting them by canvas.
 */
#include "ui/popups/shown_popups.h"

#include <map>

#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

namespace frellow {

std::vector<std::string> ShownPopups() {
    // Sorted on insertion: a popup with sort order 2 follows one with 1, equal orders keep the
    // sequence in which they were found, and no canvas counts as 0.
    std::multimap<int, std::string> byOrder;
    for (const Component* component : Scenes::FindAll<Component>()) {
        if (!dynamic_cast<const AnyPopup*>(component)) continue;
        const Canvas* canvas = component->GetNode().GetInParents<Canvas>();
        byOrder.emplace(canvas ? canvas->sortOrder : 0, ClassName(typeid(*component)));
    }
    std::vector<std::string> names;
    for (auto& [order, name] : byOrder) names.push_back(std::move(name));
    return names;
}

}  // namespace frellow
