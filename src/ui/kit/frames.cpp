/*
 * Builds the containers that other parts go into, from canvases and backdrops to panels, pages,
 * stacks, grids and rows. AddPatch makes the sized sprites, AddStack the layouts that size
 * themselves, and Pin takes ribbons and close buttons out of the layout around them. AddPanel and
 * AddPage combine these into a Frame and attach the components that keep clear of marked controls
 * and of the banner. A setting row is made in two steps: AddSettingRow creates the title, and
 * PlaceInRow later reads its place back to narrow it.
 */
#include "ui/kit/frames.h"

#include "engine/ui/canvas.h"
#include "ui/kit/buttons.h"
#include "ui/kit/keep_clear.h"
#include "ui/kit/ornaments.h"
#include "ui/kit/texts.h"

namespace frellow::Kit {
namespace {

constexpr float kRibbonHeight = 160;

/// The band of the ribbon, without its tails.
constexpr Insets kRibbonBand{110, 14, 110, 48};

constexpr float kPanelMargin = (Metrics::kPanelWidth - Metrics::kContentWidth) / 2;
// The top padding clears the ribbon, which is 160 high and centred 14 below the panel's top edge:
// it reaches 94 down, so the contents start 36 below it.
constexpr Insets kPanelPadding{kPanelMargin, 130, kPanelMargin, 68};

constexpr float kPageRibbonWidth = 820;
constexpr float kTopBarHeight = 150;

constexpr float kRowMargin = 34;
constexpr float kRowIconSize = 72;

Node& AddPatch(Node& parent, std::string name, Vec2 size, std::string_view sprite, Color color = kWhite) {
    Node& node = parent.AddChild(std::move(name));
    node.Add<Image>(sprite, color);
    return node.SetSize(size);
}

Node& AddStack(Node& parent, std::string name, StackLayout::Axis axis, float gap) {
    auto& layout = parent.Spawn<StackLayout>(std::move(name), axis, gap);
    layout.fitsWidth = true;
    layout.fitsHeight = true;
    return layout.GetNode();
}

// Fixes a child to a point of its parent at its present size, so set the size first. GetOrAdd
// reuses a LayoutElement that the node already has. Without ignoreLayout the parent's layout would
// arrange the node along with the contents.
void Pin(Node& node, Vec2 anchor, Vec2 offset) {
    node.Place(offset, node.Size(), anchor).GetOrAdd<LayoutElement>().ignoreLayout = true;
}

}  // namespace

Node& CreateCanvas(std::string name, int order) {
    return Node::Create(std::move(name)).Add<Canvas>(order).GetNode();
}

Image& AddBackdrop(Node& parent, Color color) {
    auto& image = parent.AddChild("Backdrop").Stretch().Add<Image>(color);
    image.raycastTarget = true;
    return image;
}

Image& AddBackground(Node& parent, std::string_view sprite) {
    // White is the neutral tint, so the picture keeps its own colours.
    Image& image = AddBackdrop(parent, kWhite);
    image.sprite = Sprite::Named(sprite);
    image.mode = Image::Mode::Cover;
    return image;
}

Node& AddScreenColumn(Node& parent, std::string name) {
    Node& column = parent.AddChild(std::move(name));
    // The anchors share one x, so the width is absolute; in y they span the parent, and a delta of
    // 0 adds nothing to its height.
    return column.SetAnchors(Anchor::kBottom, Anchor::kTop).SetSizeDelta({Metrics::kColumnWidth, 0});
}

Frame AddPanel(Node& parent, Phrase title, float width) {
    // The height is just a starting value: fitsHeight below lets the contents decide it.
    Node& panel = AddPatch(parent, "Panel", {width, width}, "ui/panel");
    panel.Get<Image>()->raycastTarget = true;
    auto& column = panel.Add<StackLayout>(StackLayout::Axis::Column, Metrics::kGap);
    column.padding = kPanelPadding;
    column.fitsHeight = true;

    Label& heading = AddRibbon(panel, std::move(title), width - 2 * kPanelMargin);
    // AddRibbon returns the label, so its parent, the ribbon itself, is what has to be pinned.
    Pin(*heading.GetNode().Parent(), Anchor::kTop, {0, -14});
    Button& close = AddCloseButton(panel);
    Pin(close.GetNode(), Anchor::kTopRight, {-16, 24});
    // Sits on the panel, so the whole panel shifts and the close button moves along with it.
    panel.Add<ClearOfControls>(close.GetNode());
    return {panel, heading, close};
}

Frame AddPage(Node& parent, Phrase title, std::string_view background) {
    AddBackground(parent, background);
    Node& column = AddScreenColumn(parent);
    // The body starts 150 + 160 + 16 = 326 units down, below the top bar and the ribbon. Its foot
    // is left to ClearOfBanner.
    Node& body = column.AddChild("Body").Stretch({.top = kTopBarHeight + kRibbonHeight + 16});
    body.Add<ClearOfBanner>();
    Label& heading = AddRibbon(column, std::move(title), kPageRibbonWidth);
    // The ribbon's middle is 150 + 80 = 230 below the top, so it covers 150 to 310.
    Pin(*heading.GetNode().Parent(), Anchor::kTop, {0, -kTopBarHeight - kRibbonHeight / 2});
    Button& close = AddCloseButton(column);
    Pin(close.GetNode(), Anchor::kTopRight, {-84, -kTopBarHeight / 2});
    // Here the component sits on the close button itself, so the button moves alone and the page
    // stays where it is.
    close.GetNode().Add<ClearOfControls>(close.GetNode());
    return {body, heading, close};
}

Label& AddRibbon(Node& parent, Phrase title, float width) {
    Node& ribbon = AddPatch(parent, "Ribbon", {width, kRibbonHeight}, "ui/ribbon");
    Label& label = AddLabel(ribbon, "Title", std::move(title), Styles::kTitle);
    // The tails and the fold below take no text: of the height of 160, the label gets 160 - 14 -
    // 48 = 98.
    label.GetNode().Stretch(kRibbonBand);
    return label;
}

Node& AddRow(Node& parent, std::string name, float gap) {
    return AddStack(parent, std::move(name), StackLayout::Axis::Row, gap);
}

Node& AddColumn(Node& parent, std::string name, float gap) {
    return AddStack(parent, std::move(name), StackLayout::Axis::Column, gap);
}

Node& AddGrid(Node& parent, std::string name, int columns, Vec2 cell, float gap) {
    auto& grid = parent.Spawn<GridLayout>(std::move(name), cell, Vec2(gap));
    // Just the number of columns is fixed; rows follow from the number of children, and the grid's
    // size from both.
    grid.fixedColumns = columns;
    grid.fitsWidth = true;
    grid.fitsHeight = true;
    return grid.GetNode();
}

Node& AddSpace(Node& parent, std::string name, Vec2 size) {
    return parent.AddChild(std::move(name)).SetSize(size);
}

ScrollView& AddScrollColumn(Node& parent, std::string name, float gap) {
    auto& view = parent.AddChild(std::move(name)).Stretch().Add<ScrollView>();
    auto& column = view.Content().Add<StackLayout>(StackLayout::Axis::Column, gap);
    column.padding = {.top = gap, .bottom = 2 * gap};
    column.align = Anchor::kTop;
    column.fitsHeight = true;
    return view;
}

Node& AddInset(Node& parent, std::string name, Vec2 size) {
    return AddPatch(parent, std::move(name), size, "ui/row");
}

Node& AddTile(Node& parent, std::string name, Vec2 size) {
    return AddPatch(parent, std::move(name), size, "ui/tile");
}

Node& AddPlate(Node& parent, std::string name, Vec2 size) {
    return AddPatch(parent, std::move(name), size, "ui/rounded_32", Palette::kShade);
}

Label& AddValueRow(Node& parent, std::string name, Phrase title) {
    constexpr float kHeight = 80;
    constexpr float kTitleShare = 0.66f;
    Node& row = AddInset(parent, std::move(name), {Metrics::kContentWidth, kHeight});
    Label& heading = AddLabel(row, "Title", std::move(title), Styles::kRowTitle);
    // The title and the value meet at 66% of the row's width, so neither runs into the other's
    // part. The value starts empty for the caller to fill.
    heading.GetNode().Stretch({.left = kRowMargin}, Anchor::kBottomLeft, {kTitleShare, 1});
    Label& value = AddLabel(row, "Value", {}, Styles::kRowValue);
    value.GetNode().Stretch({.right = kRowMargin}, {kTitleShare, 0}, Anchor::kTopRight);
    return value;
}

Node& AddSettingRow(Node& parent, std::string name, std::string_view icon, Phrase title) {
    Node& row = AddInset(parent, std::move(name), {Metrics::kContentWidth, Metrics::kTapSize + 8});
    float left = kRowMargin;
    // Without an icon the title starts at 34; with one it starts at 34 + 72 + 24 = 130.
    if (!icon.empty()) {
        AddIcon(row, icon, kRowIconSize)
            .GetNode()
            .Place({left + kRowIconSize / 2, 0}, Vec2(kRowIconSize), Anchor::kLeft);
        left += kRowIconSize + 24;
    }
    // The title runs to the right margin until PlaceInRow shortens it, so a row without a control
    // needs no further step.
    AddLabel(row, "Title", std::move(title), Styles::kRowTitle.Wrapped()).GetNode().Stretch({left, 8, kRowMargin, 8});
    return row;
}

// The control must already have its final size and be a direct child of a row with a child named
// "Title", which is dereferenced unchecked. A switch 176 wide is centred 20 + 88 = 108 from the
// right edge, and the title then ends 176 + 40 = 216 from it.
void PlaceInRow(Node& control) {
    constexpr float kMargin = 20;
    const Vec2 size = control.Size();
    control.Place({-kMargin - size.x / 2, 0}, size, Anchor::kRight);

    const Rect row = control.Parent()->LocalRect();
    Node& title = *control.Parent()->Find("Title");
    // Recovers the title's left inset from where it stands, so that rows with and without an icon
    // both keep theirs when Stretch sets all four sides again.
    const float left = title.LocalPosition().x + title.LocalRect().min.x - row.min.x;
    title.Stretch({left, 8, size.x + 2 * kMargin, 8});
}

}  // namespace frellow::Kit
