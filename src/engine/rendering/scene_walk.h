#pragma once

#include <span>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphic.h"
#include "engine/rendering/draw_list.h"

namespace frellow {

/// Finds the graphics that are drawn, back to front. It keeps its memory from one walk to the next.
class SceneWalk {
public:
    /// What a node takes over from its camera or canvas, and from the fades, masks and modifiers above it.
    struct Context {
        /// From the world to the surface.
        Affine view;
        Rect clip;
        Color tint = kWhite;
    };

    struct Item {
        const Graphic* graphic = nullptr;
        Context context;

        /// Its place in the walk, which settles ties.
        std::size_t serial = 0;

        Affine ToScreen() const { return context.view * graphic->GetNode().ToWorld(); }
    };

    /// The items are valid until the next walk, or until the tree changes.
    std::span<const Item> OfScreen();
    std::span<const Item> OfCamera(const Camera& camera, Vec2 surface);

    /// Replaces the contents of `list` with what the items draw.
    static void Paint(std::span<const Item> items, DrawList& list);

private:
    enum class Role { None, Graphic, Canvas, FadeGroup, Mask, Modifier };

    void AddCanvas(const Node& node);
    void AddCamera(const Camera& camera, Vec2 surface);

    /// Adds the node and what lies beneath it, as far as the next canvas.
    void AddTree(const Node& node, Context context, std::uint32_t layers, bool isOnCanvas);
    void AddGraphics(const Node& node, const Context& context);
    bool BeginsCanvas(const Node& node, bool isOnCanvas);

    /// The context in which a node of a canvas finds itself.
    Context Above(const Node& node);

    /// Changes the context by the node's own components.
    void Enter(const Node& node, Context& context);
    Role RoleOf(const Component& component);

    /// As many as the last walk found.
    std::vector<Item> items_;

    /// Saves casting every component on every frame. One for each class of component.
    std::unordered_map<const std::type_info*, Role> roles_;
};

}  // namespace frellow
