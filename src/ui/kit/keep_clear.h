#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace frellow {

/// Marks a control of the home screen or the table, such as the stock or the play button, that no popup's close
/// button may lie over: a player may still be tapping it when a popup opens by itself.
class KeepClear final : public Component {
public:
    /// The marked controls that are on the screen, in screen pixels.
    static std::vector<Rect> ScreenRects();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Moves its node up or down as little as keeps `close` clear of every control marked KeepClear, other than those
/// beside it, and keeps the node on the screen. The node is a panel with `close` on it, or the close button itself.
/// Shown at a tap, it also keeps every button on it off that tap's point, so that a finger which goes on tapping there
/// never answers the question that its first tap brought.
class ClearOfControls final : public Component {
public:
    explicit ClearOfControls(Node& close) : close_(&close) {}

private:
    void OnEnable() override;
    void OnLateFrame() override;
    std::vector<Rect> ControlsInParent() const;

    /// Each button's tap area where it stands in the parent while the node is unmoved and at full scale.
    std::vector<Rect> ButtonsInParent(Vec2 unmoved) const;

    Ref<Node> close_;
    std::optional<Vec2> openingTap_;
    float nudge_ = 0;
    Vec2 placed_{};
};

/// Keeps the foot of its node, which stretches over its parent's height, above the banner ad, and lets it down again
/// when the banner goes. The node is a page's body, whose lists and notes then end above the banner.
class ClearOfBanner final : public Component {
private:
    void OnFrame() override;
};

}  // namespace frellow
