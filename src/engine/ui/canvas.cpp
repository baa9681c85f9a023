/*
 * Keeps the enabled canvases in a list shared through RunLocal, sizes the outermost ones to the
 * screen and gives the mapping from canvas units to pixels. Canvases join and leave the list as
 * they are enabled and disabled, and Sorted rebuilds its order on each call, so a changed
 * `sortOrder` needs no notice. Fade groups are asked by walking up the tree.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/run_local.h"
#include "engine/graphics/screen.h"

namespace frellow {
namespace {

struct Canvases {
    /// In the order in which they were enabled, which settles ties.
    std::vector<Ref<Canvas>> enabled;
    std::vector<Canvas*> sorted;
};

}  // namespace

const std::vector<Canvas*>& Canvas::Sorted() {
    auto& [enabled, sorted] = RunLocal<Canvases>();
    sorted.clear();
    for (Canvas* canvas : enabled) {
        if (!canvas || !canvas->IsRunning()) continue;
        // Inserting after equal orders keeps canvases that tie in the order in which they were
        // enabled.
        sorted.insert(std::ranges::upper_bound(sorted, canvas->sortOrder, {}, &Canvas::sortOrder), canvas);
    }
    return sorted;
}

float Canvas::PixelsPerUnit() {
    const Vec2 ratio = Screen::Size() / kReferenceSize;
    // The smaller ratio lets the whole reference size fit: a screen of 2160 by 4800 gives 2 and
    // 2.5, so a unit is 2 pixels and the canvas is 1080 by 2400.
    return std::min(ratio.x, ratio.y);
}

Affine Canvas::View() {
    const float scale = PixelsPerUnit();
    // The origin is the middle of the screen, and y is flipped because canvases have it up.
    return {.x = {scale, 0, 0}, .y = {0, -scale, 0}, .origin = Vec3(Screen::Size() / 2.0f, 0)};
}

void Canvas::Build() {
    FitScreen();
    Screen::Resized().Connect(*this, &Canvas::FitScreen);
}

void Canvas::OnEnable() {
    RunLocal<Canvases>().enabled.emplace_back(this);
}

void Canvas::OnDisable() {
    std::erase_if(RunLocal<Canvases>().enabled, [this](const Canvas* canvas) { return !canvas || canvas == this; });
}

void Canvas::FitScreen() {
    if (!Outer()) GetNode().SetSize(Screen::Size() / PixelsPerUnit());
}

const Canvas* Canvas::Outer() const {
    // Starts at the parent, as a search from the node itself could find this very canvas.
    return GetNode().Parent() ? GetNode().Parent()->GetInParents<Canvas>() : nullptr;
}

void Canvas::LiftAboveParent(int steps) {
    // Reads the outer order once; if that changes later, this has to be called again.
    sortOrder = (Outer() ? Outer()->sortOrder : 0) + steps;
}

bool FadeGroup::AllowsInteraction(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent()) {
        const FadeGroup* group = above->Get<FadeGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

Tween Fade(FadeGroup& group, float alpha, float seconds) {
    return TweenProperty(
        group, alpha, seconds, [&group] { return group.alpha; }, [&group](float value) { group.alpha = value; });
}

}  // namespace frellow
