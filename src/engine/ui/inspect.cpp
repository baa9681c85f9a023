/*
 * Lists the buttons and labels on screen, asking the pointer what a tap would hit and the scene
 * walk what is drawn. Buttons() filters the scene's buttons by reach, sorts them by canvas and
 * appends those that SelfDrawn graphics report. FindButton() and DescribeMissingButton() each
 * search a fresh list from Buttons(); nothing is kept between calls.
 */
#include "engine/ui/inspect.h"

#include <algorithm>
#include <iterator>

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/graphics/label.h"
#include "engine/graphics/screen.h"
#include "engine/rendering/scene_walk.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"

namespace frellow::Inspect {
namespace {

bool IsReachable(const Button& button) {
    if (!button.IsRunning() || !button.IsInteractable()) return false;
    const Node& node = button.GetNode();
    const Vec2 middle = (Screen::WorldToScreen(node) * node.ToWorld()).Bounds(Pointer::TouchRect(node)).Center();
    if (!Rect{{}, Screen::Size()}.Contains(middle)) return false;
    // A mask, a node in front or a frozen canvas at this point makes the target another node or
    // null, which drops the button.
    return Pointer::PressTargetAt(middle) == &node;
}

ButtonInfo Describe(const Button& button) {
    const Node& node = button.GetNode();
    const Rect whole = (Screen::WorldToScreen(node) * node.ToWorld()).Bounds(Pointer::TouchRect(node));
    // A button 100 wide that starts 20 left of the screen keeps 80, and `whole` turns false
    // because the two rectangles then differ.
    Rect rect = whole.Intersection({{}, Screen::Size()});
    for (const Node* above = button.GetNode().Parent(); above; above = above->Parent()) {
        if (above->Get<Mask>() && above->Get<Mask>()->IsRunning()) rect = rect.Intersection(Screen::RectOf(*above));
    }
    const ScrollView* list = node.GetInParents<ScrollView>();
    return {node.Name(), rect, rect == whole, list ? list->GetNode().Name() : ""};
}

std::ptrdiff_t CanvasRank(const Button* button) {
    const std::vector<Canvas*>& canvases = Canvas::Sorted();
    // The pointer tries the last canvas of this list first, so a higher rank lies nearer the
    // front.
    return std::ranges::find(canvases, button->GetNode().GetInParents<Canvas>()) - canvases.begin();
}

}  // namespace

std::vector<ButtonInfo> Buttons() {
    std::vector<Button*> buttons = Scenes::FindAll<Button>();
    std::erase_if(buttons, [](const Button* button) { return !IsReachable(*button); });
    std::ranges::stable_sort(buttons, {}, CanvasRank);

    std::vector<ButtonInfo> found;
    for (const Button* button : buttons) found.push_back(Describe(*button));
    for (const SelfDrawn* drawn : Scenes::Root().GetAllInChildren<SelfDrawn>()) {
        for (const ButtonInfo& button : drawn->DrawnButtons()) {
            // Drawn buttons have no node to compare with, so the press target has to carry this
            // same graphic; otherwise the button's centre is covered.
            const Node* target = Pointer::PressTargetAt(button.rect.Center());
            if (target && target->Get<SelfDrawn>() == drawn) found.push_back(button);
        }
    }
    return found;
}

std::optional<Vec2> FindButton(std::string_view name) {
    std::optional<Vec2> middle;
    for (const ButtonInfo& button : Buttons()) {
        // There is no early exit because the last match in the list is the topmost.
        if (button.name == name) middle = button.rect.Center();
    }
    if (middle && !Pointer::TakesTapAt(*middle)) return std::nullopt;
    return middle;
}

std::string DescribeMissingButton(std::string_view name) {
    std::vector<std::string> names;
    for (const ButtonInfo& button : Buttons()) names.push_back(button.name);
    return fmt::format("No button \"{}\" is within reach. Within reach: {}.", name,
                       names.empty() ? "none" : Strings::Join(names, ", "));
}

std::vector<LabelInfo> Labels() {
    std::vector<LabelInfo> found;
    SceneWalk walk;
    for (const SceneWalk::Item& item : walk.OfScreen()) {
        if (const auto* drawn = dynamic_cast<const SelfDrawn*>(item.graphic)) {
            std::ranges::copy(drawn->DrawnLabels(), std::back_inserter(found));
        }
        const auto* label = dynamic_cast<const Label*>(item.graphic);
        if (!label) continue;
        const Rect rect = item.ToScreen().Bounds(label->TextRect());
        // A label wholly outside its clip is left out; one partly inside keeps its uncut
        // rectangle.
        if (rect.Intersection(item.context.clip).IsEmpty()) continue;
        found.push_back({label->PlainText(), rect, label->Fits(), label->HasMissingGlyphs()});
    }
    return found;
}

}  // namespace frellow::Inspect
