#pragma once

#include "engine/scene/node.h"

namespace frellow {

/// Tells a layout group what size to give this node. A negative value leaves the choice to its contents.
class LayoutElement final : public Component {
public:
    float preferredWidth = -1;
    float preferredHeight = -1;
    bool ignoreLayout = false;

    /// Whether the node goes on taking its text's size. A group sets them when it first meets a label without one.
    bool widthFollowsText = false;
    bool heightFollowsText = false;
};

/// Arranges its node's active children, every frame while it is running.
/// A child's size is its LayoutElement's, else its own group's when that fits its contents, else that of its text
/// along an axis on which it has no size, else the size it has.
class LayoutGroup : public Component {
public:
    Insets padding;

    /// Where the children gather when there is room to spare, as an Anchor.
    Vec2 align = Anchor::kCenter;

    /// Makes the node as wide or as high as its contents, but no less than `minSize`.
    bool fitsWidth = false;
    bool fitsHeight = false;
    Vec2 minSize{};

    /// Sizes and places the children, and those of the groups among them that fit their contents.
    virtual void Arrange() = 0;

protected:
    /// The node's rectangle less the padding.
    Rect InnerRect() const;

    /// Resizes the node around its contents, along the axes on which it fits them.
    void FitTo(Vec2 contentSize);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// One row from the left, or one column from the top. In a row that is too short, texts give way.
class StackLayout final : public LayoutGroup {
public:
    enum class Axis { Row, Column };

    explicit StackLayout(Axis stackAxis, float gap = 0) : axis(stackAxis), spacing(gap) {}

    Axis axis;
    float spacing;

    /// Gives every child the group's full size across the axis.
    bool stretchesAcross = false;

    void Arrange() override;

private:
    Vec2 SizeFor(const Node& child) const;
};

/// Equal cells from the top left. With neither count fixed, a row holds as many as fit.
class GridLayout final : public LayoutGroup {
public:
    explicit GridLayout(Vec2 cell, Vec2 gap = {}) : cellSize(cell), spacing(gap) {}

    Vec2 cellSize;
    Vec2 spacing;
    int fixedColumns = 0;
    int fixedRows = 0;

    void Arrange() override;

private:
    int ColumnsFor(int cellCount) const;
};

namespace Layout {

/// Arranges everything beneath `node` now, for code that cannot wait for the end of the frame.
void Rebuild(Node& node);

/// The engine calls this once a frame, after the late-frame calls.
void Update();

}  // namespace Layout

}  // namespace frellow
