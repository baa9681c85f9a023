/*
 * Builds stacks and grids from plain boxes and labels, lets a frame or Layout::Rebuild arrange
 * them, and compares the resulting rectangles with sums done by hand. The root canvas has its
 * origin in the middle with y pointing up, so a centred group reaches equally far to both sides.
 * The label tests also change a text afterwards, to show that sizes follow it both ways.
 */
#include "engine/ui/layout.h"

#include "engine/graphics/label.h"
#include "tests/engine/support/canvas_test.h"

namespace frellow {
namespace {

using Axis = StackLayout::Axis;
using LayoutTest = CanvasTest;

Node& Box(Node& parent, Vec2 size) {
    return parent.AddChild("Box").SetSize(size);
}

TEST_F(LayoutTest, NestedGroupsFitTheirContentsInOneFrame) {
    auto& column = root->Spawn<StackLayout>("Column", Axis::Column, 10.0f);
    column.padding = {1, 2, 3, 4};
    column.align = Anchor::kLeft;
    auto& row = column.GetNode().Spawn<StackLayout>("Row", Axis::Row, 20.0f);
    column.fitsWidth = column.fitsHeight = row.fitsWidth = row.fitsHeight = true;
    Box(row.GetNode(), {100, 50});
    // Neither this box nor the next may take up room or spacing, or the row would be far wider
    // than 180.
    Box(row.GetNode(), {500, 500}).SetActive(false);
    Box(row.GetNode(), {500, 500}).Add<LayoutElement>().ignoreLayout = true;
    Node& second = Box(row.GetNode(), {60, 30}).SetPivot(Anchor::kTopRight);
    Node& below = Box(column.GetNode(), {40, 5});
    below.Add<LayoutElement>().preferredHeight = 34;
    Frames();

    // The row is 100 + 20 + 60 = 180 wide and 50 high. Padding adds 1 + 3 to the width, and the
    // height is 2 + 50 + 10 + 34 + 4 = 100.
    EXPECT_EQ(column.GetNode().Size(), Vec2(184, 100));
    EXPECT_EQ(second.WorldRect(), (Rect{{29, 8}, {89, 38}}));
    // The column's lower left corner is (-92, -50), and the padding of 1 and 4 moves the box to
    // (-91, -46).
    EXPECT_EQ(below.WorldRect(), (Rect{{-91, -46}, {-51, -12}}));
}

TEST_F(LayoutTest, ALabelFollowsItsTextAndGivesWayInAFullRow) {
    Node& row = root->AddChild("Row").SetSize({400, 100});
    row.Add<StackLayout>(Axis::Row);
    const Node& icon = Box(row, {100, 100});
    auto& label = row.Spawn<Label>("Text", "Go");
    Frames();
    const float shortWidth = label.GetNode().Size().x;
    EXPECT_GT(shortWidth, 0);
    EXPECT_NEAR(icon.WorldRect().min.x, -label.GetNode().WorldRect().max.x, 0.01);

    label.SetText("A much longer text");
    Frames();
    // The icon keeps its 100 of the row's 400, and the label has to fit into the rest.
    EXPECT_NEAR(label.GetNode().Size().x, 300, 0.01);
    EXPECT_TRUE(label.Fits());

    label.SetText("Go");
    Frames();
    EXPECT_EQ(label.GetNode().Size().x, shortWidth);
}

TEST_F(LayoutTest, AColumnGrowsWithWrappedText) {
    auto& column = root->AddChild("Column").SetSize({300, 0}).Add<StackLayout>(Axis::Column);
    column.fitsHeight = column.stretchesAcross = true;
    auto& label = column.GetNode().Spawn<Label>("Text", "Word", TextStyle{}.Wrapped());
    Layout::Rebuild(*root);
    const float oneLine = column.GetNode().Size().y;
    label.SetText("Several words that need three lines or more");
    Layout::Rebuild(*root);
    // Three lines are more than 2.5 times one, which leaves room for line spacing.
    EXPECT_GT(column.GetNode().Size().y, 2.5f * oneLine);
}

TEST_F(LayoutTest, GridsWrapByWidthColumnsOrRows) {
    struct Case {
        int columns;
        int rows;
        Vec2 lastCell;
    };
    // Zero leaves a count open. Three cells and two gaps fill the 320 exactly, so the fifth cell
    // is at column 1, row 1; with two columns it is at column 0, row 2, and a single row runs on
    // past the width.
    for (const Case& each : {Case{0, 0, {1, 1}}, Case{2, 0, {0, 2}}, Case{0, 1, {4, 0}}}) {
        Node& node = root->AddChild("Grid").SetSize({320, 500}).SetPivot(Anchor::kTopLeft);
        auto& grid = node.Add<GridLayout>(Vec2(100, 50), Vec2(10, 10));
        grid.align = Anchor::kTopLeft;
        grid.fixedColumns = each.columns;
        grid.fixedRows = each.rows;
        for (int cell = 0; cell < 5; ++cell) Box(node, {});
        Frames();
        EXPECT_EQ(node.Children().back()->WorldRect(),
                  Rect::Around(each.lastCell * Vec2(110, -60) + Vec2(50, -25), {100, 50}));
    }
}

}  // namespace
}  // namespace frellow
