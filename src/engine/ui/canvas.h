#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/node.h"

namespace frellow {

/// The root of a screen's worth of interface. Its node is as large as the screen, measured in units such that the
/// reference size always fits. A canvas within another only lifts its part of the tree to its own sort order.
class Canvas final : public Component {
public:
    static constexpr Vec2 kReferenceSize{1080, 1920};

    /// A size that covers any screen from any point on it.
    static constexpr Vec2 kEverywhere{20'000, 20'000};

    explicit Canvas(int order = 0) : sortOrder(order) {}

    /// The running canvases, back to front. Valid until the next call.
    static const std::vector<Canvas*>& Sorted();

    /// Screen pixels to a canvas unit; the same for every canvas.
    static float PixelsPerUnit();

    /// Maps the world of any canvas to the screen.
    static Affine View();

    /// Takes the order so many steps above that of the canvas it lies in.
    void LiftAboveParent(int steps);

    /// A higher order is drawn over a lower one. Orders below 0 lie behind what the cameras draw.
    int sortOrder;

private:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;
    void FitScreen();
    const Canvas* Outer() const;
};

/// Fades everything beneath its node, and can make all of it ignore or let through touches.
class FadeGroup final : public Component {
public:
    /// False when a fade group on the node or above it is not interactable.
    static bool AllowsInteraction(const Node& node);

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

Tween Fade(FadeGroup& group, float alpha, float seconds);

/// Clips the drawing and the touches of everything beneath its node to the node's rectangle.
class Mask final : public Component {};

}  // namespace frellow
