/*
 * Flattens the node tree into a list of graphics, each with the view, clip and tint it is drawn
 * with, and replays such a list into a DrawList. Each walk refills the shared items_, so a span
 * from one walk has to be painted before the next begins. A Context is handed down by value and
 * changed at each node before its graphics are added, so siblings never affect one another.
 * Canvases keep the order of the tree, while each camera sorts its own stretch of the list.
 */
#include "engine/rendering/scene_walk.h"

#include <tuple>

#include "engine/core/log.h"
#include "engine/graphics/draw_modifier.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

namespace frellow {
namespace {

constexpr std::uint32_t kAllLayers = ~0u;

// Scales about the middle of the node's rectangle, in world space, before the view applies. With
// the middle at x = 10 and scale 2, the translation is 10 * (1 - 2) = -10, so 10 stays at 10 and
// 12 goes to 14.
void Apply(const DrawEffect& effect, const Node& node, SceneWalk::Context& context) {
    context.tint = context.tint * effect.tint;
    if (effect.scale == 1 && effect.offset == Vec2(0)) return;
    const Vec3 center(node.ToWorld().Point(node.LocalRect().Center()), 0);
    const Vec3 shift = node.ToWorld().Direction({effect.offset, 0});
    context.view = context.view * Affine::From(center * (1 - effect.scale) + shift, {}, Vec3(effect.scale));
}

}  // namespace

std::span<const SceneWalk::Item> SceneWalk::OfScreen() {
    items_.clear();
    const std::vector<Canvas*>& canvases = Canvas::Sorted();
    auto canvas = canvases.begin();
    // Order -1 lies behind the cameras and order 0 in front. The second loop goes on where this
    // one stops, which relies on negative orders coming first.
    for (; canvas != canvases.end() && (*canvas)->sortOrder < 0; ++canvas) AddCanvas((*canvas)->GetNode());
    for (const Camera* camera : Camera::Sorted()) {
        if (!camera->target) AddCamera(*camera, Screen::Size());
    }
    for (; canvas != canvases.end(); ++canvas) AddCanvas((*canvas)->GetNode());
    return items_;
}

std::span<const SceneWalk::Item> SceneWalk::OfCamera(const Camera& camera, Vec2 surface) {
    items_.clear();
    AddCamera(camera, surface);
    return items_;
}

void SceneWalk::Paint(std::span<const Item> items, DrawList& list) {
    list.Clear();
    for (const Item& item : items) {
        Painter painter(list, item.ToScreen(), item.context.tint, item.context.clip);
        Guarded([&] { item.graphic->Draw(painter); });
    }
}

void SceneWalk::AddCanvas(const Node& node) {
    AddTree(node, Above(node), kAllLayers, true);
}

void SceneWalk::AddCamera(const Camera& camera, Vec2 surface) {
    // An index, because adding items may move the vector's memory. Sorting from here on leaves
    // what earlier canvases and cameras added in place.
    const auto first = std::ssize(items_);
    AddTree(Scenes::Root(), {camera.ViewOnto(surface), {{}, surface}}, camera.layerMask, false);
    std::ranges::sort(items_.begin() + first, items_.end(), {}, [](const Item& item) {
        // Negating z puts the farther graphic first: z = 5 gives -5, ahead of -1 for z = 1. The
        // serial is needed because this sort does not keep the order of equals.
        return std::tuple(item.graphic->sortOrder, -item.graphic->GetNode().Position().z, item.serial);
    });
}

void SceneWalk::AddTree(const Node& node, Context context, std::uint32_t layers, bool isOnCanvas) {
    Enter(node, context);
    // Nothing beneath can become visible again, since fades only multiply alpha and masks only
    // shrink the clip. The layer test below, by contrast, skips just this node's own graphics.
    if (context.tint.a <= 0 || context.clip.IsEmpty()) return;
    if (layers >> node.Layer() & 1) AddGraphics(node, context);
    for (const Node* child : node.Children()) {
        if (!child->IsActive() || child->IsDoomed() || BeginsCanvas(*child, isOnCanvas)) continue;
        AddTree(*child, context, layers, isOnCanvas);
    }
}

void SceneWalk::AddGraphics(const Node& node, const Context& context) {
    for (const auto& component : node.Components()) {
        if (!component->IsRunning() || RoleOf(*component) != Role::Graphic) continue;
        const auto& graphic = static_cast<const Graphic&>(*component);
        if (graphic.color.a <= 0 || (graphic.oneSided && !node.ToWorld().FacesViewer())) continue;
        items_.push_back({&graphic, context, items_.size()});
    }
}

// A canvas that is switched off lifts nothing out of another canvas, but still keeps its tree from the cameras.
bool SceneWalk::BeginsCanvas(const Node& node, bool isOnCanvas) {
    return std::ranges::any_of(node.Components(), [&](const auto& component) {
        return RoleOf(*component) == Role::Canvas && (component->IsRunning() || !isOnCanvas);
    });
}

SceneWalk::Context SceneWalk::Above(const Node& node) {
    const Node* parent = node.Parent();
    if (!parent) return {Canvas::View(), {{}, Screen::Size()}};
    // The recursion applies the outermost ancestor first. It stops short of the node itself, which
    // AddTree enters.
    Context context = Above(*parent);
    Enter(*parent, context);
    return context;
}

void SceneWalk::Enter(const Node& node, Context& context) {
    for (const auto& component : node.Components()) {
        if (!component->IsRunning()) continue;
        switch (RoleOf(*component)) {
            case Role::FadeGroup: context.tint.a *= Clamp01(static_cast<const FadeGroup&>(*component).alpha); break;
            // Uses the view as changed so far, so a modifier earlier in the component list moves
            // the mask too, and a later one does not.
            case Role::Mask: context.clip = context.clip.Intersection(context.view.Bounds(node.WorldRect())); break;
            case Role::Modifier: Apply(dynamic_cast<const DrawModifier&>(*component).Effect(), node, context); break;
            default: break;
        }
    }
}

SceneWalk::Role SceneWalk::RoleOf(const Component& component) {
    // The answer depends on the class alone, so the casts run once per class. If several match,
    // the last one wins.
    const auto [entry, isNew] = roles_.try_emplace(&typeid(component), Role::None);
    Role& role = entry->second;
    if (!isNew) return role;
    if (dynamic_cast<const Graphic*>(&component)) role = Role::Graphic;
    if (dynamic_cast<const Canvas*>(&component)) role = Role::Canvas;
    if (dynamic_cast<const FadeGroup*>(&component)) role = Role::FadeGroup;
    if (dynamic_cast<const Mask*>(&component)) role = Role::Mask;
    if (dynamic_cast<const DrawModifier*>(&component)) role = Role::Modifier;
    return role;
}

}  // namespace frellow
