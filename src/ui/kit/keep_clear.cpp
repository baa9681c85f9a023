/*
 * Shifts popups and close buttons away from marked controls and from the tap that opened them, and
 * lifts page bodies above the banner. KeepClear components enter themselves in a list kept in
 * RunLocal while enabled, and ClearOfControls reads that list. In each late frame it undoes its
 * last shift, gathers the obstacles in the parent's coordinates and searches for the nearest clear
 * height. ClearOfBanner works apart from this and compares the body's foot with the banner's
 * height every frame.
 */
#include "ui/kit/keep_clear.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/run_local.h"
#include "engine/graphics/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "foundation/core/fb_utils.h"
#include "ui/host.h"

namespace frellow {
namespace {

/// In canvas units.
constexpr float kGap = 8;
// The search moves in steps of this size, so a shift can be up to one step longer than strictly
// needed.
constexpr float kStep = 4;

struct Marks {
    std::vector<Ref<KeepClear>> enabled;
};

}  // namespace

std::vector<Rect> KeepClear::ScreenRects() {
    std::vector<Rect> rects;
    for (const KeepClear* mark : RunLocal<Marks>().enabled) {
        if (mark && mark->IsRunning()) rects.push_back(Screen::RectOf(mark->GetNode()));
    }
    return rects;
}

void KeepClear::OnEnable() {
    RunLocal<Marks>().enabled.emplace_back(this);
}

void KeepClear::OnDisable() {
    // Also sweeps out references that have become null, so dead entries don't pile up.
    std::erase_if(RunLocal<Marks>().enabled, [this](const KeepClear* mark) { return !mark || mark == this; });
}

std::vector<Rect> ClearOfControls::ControlsInParent() const {
    const Node& parent = *GetNode().Parent();
    std::vector<Rect> rects;
    for (const KeepClear* mark : RunLocal<Marks>().enabled) {
        // Marks inside the same parent are skipped: they belong to the node's own surroundings,
        // not to what lies behind the popup.
        if (!mark || !mark->IsRunning() || mark->GetNode().IsWithin(parent)) continue;
        const Rect screen = Screen::RectOf(mark->GetNode());
        const Vec2 corner = Screen::ToLocalOf(parent, screen.min);
        const Vec2 opposite = Screen::ToLocalOf(parent, screen.max);
        // The corners are sorted again after the conversion, since an axis may run the other way
        // in the parent. Each side then gains a gap of 8.
        rects.push_back({glm::min(corner, opposite) - Vec2(kGap), glm::max(corner, opposite) + Vec2(kGap)});
    }
    return rects;
}

std::vector<Rect> ClearOfControls::ButtonsInParent(Vec2 unmoved) const {
    std::vector<Rect> rects;
    for (const Button* button : GetNode().GetAllInChildren<Button>()) {
        const Node& node = button->GetNode();
        if (!node.IsActiveInTree()) continue;
        // Up to the node, whose own scale springs as it opens.
        Affine toNode{};
        // Collects the transforms from the button up to this node but leaves out the node's own,
        // so an opening animation on its scale doesn't distort the result. Adding `unmoved` then
        // brings the area into the parent's coordinates.
        for (const Node* step = &node; step && step != &GetNode(); step = step->Parent()) {
            toNode = Affine::From(step->LocalPosition(), step->Rotation(), step->Scale()) * toNode;
        }
        const Rect area = toNode.Bounds(Pointer::TouchRect(node));
        rects.push_back({area.min + unmoved, area.max + unmoved});
    }
    return rects;
}

void ClearOfControls::OnEnable() {
    // Kept in screen pixels and converted anew in each late frame. When no click is under way it
    // is empty, and the node's buttons are then not checked at all.
    openingTap_ = Pointer::IsClicking() ? std::optional(Pointer::ClickPosition()) : std::nullopt;
}

void ClearOfControls::OnLateFrame() {
    Node& node = GetNode();
    if (!close_ || !close_->IsActive() || !node.Parent()) return;
    // Someone else has placed the node since: it is moved from where they put it.
    if (node.Offset() != placed_) nudge_ = 0;
    // Takes back the shift of the last frame, so that the search starts from the intended place
    // and shifts don't add up.
    const Vec2 unmoved = Vec2(node.LocalPosition()) - Vec2(0, nudge_);

    // Both as they are at full scale, once the popup has sprung open.
    const Rect body = Rect::Around(unmoved, node.Size());
    const Vec2 tapArea = Pointer::TouchRect(*close_).Size();
    // When the close button is the node itself, its position is already `unmoved`; on a panel its
    // place within the panel is added.
    const Rect button = Rect::Around(unmoved + (close_ == &node ? Vec2() : Vec2(close_->LocalPosition())), tapArea);
    // The screen, since the parent may be a mere holder of no size.
    const Vec2 corner = Screen::ToLocalOf(*node.Parent(), Vec2());
    const Vec2 opposite = Screen::ToLocalOf(*node.Parent(), Screen::Size());
    const Rect room{glm::min(corner, opposite), glm::max(corner, opposite)};
    // The limits of the shift, with 0 within them: 100 units free below and 60 above give -100 to
    // 60. A body that already sticks out at one end isn't pushed further out there.
    const float lowest = std::min(0.0f, room.min.y - body.min.y);
    const float highest = std::max(0.0f, room.max.y - body.max.y);

    const std::vector<Rect> controls = ControlsInParent();
    const std::vector<Rect> buttons = openingTap_ ? ButtonsInParent(unmoved) : std::vector<Rect>();
    const Vec2 tap = openingTap_ ? Screen::ToLocalOf(*node.Parent(), *openingTap_) : Vec2();
    const auto isClear = [&](float rise) {
        const Rect moved{button.min + Vec2(0, rise), button.max + Vec2(0, rise)};
        const auto covers = [&](const Rect& area) {
            return Rect{area.min + Vec2(-kGap, rise - kGap), area.max + Vec2(kGap, rise + kGap)}.Contains(tap);
        };
        return std::ranges::none_of(controls,
                                    [&](const Rect& control) { return !moved.Intersection(control).IsEmpty(); }) &&
               std::ranges::none_of(buttons, covers);
    };
    float rise = 0;
    // Tries 0, -4, 4, -8, 8 and so on, so the smallest shift wins and down wins a tie. With limits
    // of -100 and 60, steps beyond 60 are tried downward alone. If nowhere is clear, the shift
    // stays 0.
    for (float step = 0; step <= highest || -step >= lowest; step += kStep) {
        if (-step >= lowest && isClear(-step)) {
            rise = -step;
            break;
        }
        if (step <= highest && isClear(step)) {
            rise = step;
            break;
        }
    }
    // Applies just the change: from a shift of -12 to one of -8 the node rises by 4. The result is
    // remembered so that the next frame can tell this placement from someone else's.
    placed_ = node.Offset() + Vec2(0, rise - nudge_);
    nudge_ = rise;
    node.SetOffset(placed_);
}

void ClearOfBanner::OnFrame() {
    Node& node = GetNode();
    const float room = Use<UiHost>().BannerHeight() / Canvas::PixelsPerUnit();
    // The left side is the height of the node's lower edge above its lower anchor. Comparing first
    // avoids setting the same value again every frame.
    if (node.Offset().y - node.SizeDelta().y * node.Pivot().y != room) RectTransformExtensions::SetBottom(node, room);
}

}  // namespace frellow
