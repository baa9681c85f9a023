/*
 * Sizes and places the children of layout groups, in stacks or grids. Enabled groups register in a
 * list local to the run, and Layout::Update() arranges the running ones from the root downwards;
 * Layout::Rebuild() walks a subtree instead and needs no list. A stack measures its children, fits
 * its own node to them and only then places them, since the room to align in depends on that fit.
 * Y points up throughout, so rows of cells and columns advance towards smaller y.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/core/run_local.h"
#include "engine/graphics/label.h"

namespace frellow {
namespace {

/// Keeps a text that is given exactly its own size from shrinking or wrapping over a rounding error.
constexpr float kTextSlack = 2;

struct Groups {
    struct Entry {
        Ref<LayoutGroup> group;
        int depth = 0;
    };

    std::vector<Entry> enabled;
};

int DepthOf(const Node& node) {
    return node.Parent() ? 1 + DepthOf(*node.Parent()) : 0;
}

bool TakesPart(const Node* child) {
    const auto* element = child->Get<LayoutElement>();
    return child->IsActive() && !child->IsDoomed() && !(element && element->ignoreLayout);
}

auto Participants(const Node& node) {
    return node.Children() | std::views::filter(TakesPart);
}

LayoutGroup* EnabledGroup(const Node& node) {
    auto* group = node.Get<LayoutGroup>();
    return group && group->IsEnabled() ? group : nullptr;
}

/// A label is about to be given a size, so the fact that it had none has to be kept.
void NoteFreeText(Node& child) {
    const Vec2 size = child.Size();
    if ((size.x > 0 && size.y > 0) || !child.Get<Label>()) return;
    auto& element = child.GetOrAdd<LayoutElement>();
    // The flags are only ever switched on. Once the group has sized the label, its size no longer
    // shows that the text should decide, and later frames rely on these.
    element.widthFollowsText |= size.x <= 0;
    element.heightFollowsText |= size.y <= 0;
}

// True only for widths that come from the text: a preferred width is kept even when the row is too
// short.
bool GivesWay(const Node& child) {
    const auto* element = child.Get<LayoutElement>();
    return element && element->widthFollowsText && element->preferredWidth < 0;
}

void PlaceAt(Node& child, Vec2 topLeft, Vec2 size) {
    child.SetSize(size);
    // The local position is that of the pivot. With a centred pivot, a child of 100 by 40 has it
    // 50 right of and 20 below its top left corner.
    const Vec2 pivot = topLeft + size * (child.Pivot() - Anchor::kTopLeft);
    child.SetLocalPosition(Vec3(pivot, child.LocalPosition().z));
}

/// The top left corner of something of this size, aligned in `room`.
Vec2 AlignedTopLeft(const Rect& room, Vec2 size, Vec2 align) {
    // In a room of 100 by 50 at the origin, something of 40 by 20 aligned to the centre has its
    // lower left corner at (30, 15), so this gives (30, 35).
    return room.min + (room.Size() - size) * align + Vec2(0, size.y);
}

}  // namespace

Rect LayoutGroup::InnerRect() const {
    const Rect rect = GetNode().LocalRect();
    return {rect.min + Vec2(padding.left, padding.bottom), rect.max - Vec2(padding.right, padding.top)};
}

void LayoutGroup::FitTo(Vec2 contentSize) {
    if (!fitsWidth && !fitsHeight) return;
    Vec2 size = GetNode().Size();
    if (fitsWidth) size.x = std::max(minSize.x, contentSize.x + padding.left + padding.right);
    if (fitsHeight) size.y = std::max(minSize.y, contentSize.y + padding.top + padding.bottom);
    GetNode().SetSize(size);
}

void LayoutGroup::OnEnable() {
    RunLocal<Groups>().enabled.push_back({this});
}

void LayoutGroup::OnDisable() {
    std::erase_if(RunLocal<Groups>().enabled, [this](const auto& entry) { return entry.group.Get() == this; });
}

// Reads the child without changing it, so Arrange() can call it for measuring and again for
// placing. A group that fits its contents along an axis cannot hand its own size down there, as
// that size is still to be derived from the children.
Vec2 StackLayout::SizeFor(const Node& child) const {
    const bool takesWidth = stretchesAcross && axis == Axis::Column && !fitsWidth;
    const bool takesHeight = stretchesAcross && axis == Axis::Row && !fitsHeight;
    const auto* element = child.Get<LayoutElement>();
    const auto* label = element ? child.Get<Label>() : nullptr;

    Vec2 size = child.Size();
    bool isUnbounded = false;
    if (takesWidth) {
        size.x = InnerRect().Size().x;
    } else if (element && element->preferredWidth >= 0) {
        size.x = element->preferredWidth;
    } else if (label && element->widthFollowsText) {
        size.x = label->PreferredSize(0).x + kTextSlack;
        isUnbounded = true;
    }
    if (takesHeight) {
        size.y = InnerRect().Size().y;
    } else if (element && element->preferredHeight >= 0) {
        size.y = element->preferredHeight;
    } else if (label && element->heightFollowsText) {
        // A text measured at its free width gets its height without a width limit too, so that
        // both belong to the same line breaks.
        size.y = label->PreferredSize(isUnbounded ? 0 : size.x).y + kTextSlack;
    }
    return size;
}

void StackLayout::Arrange() {
    const bool isRow = axis == Axis::Row;
    const int along = isRow ? 0 : 1;
    const int across = 1 - along;

    Vec2 content{};
    float textWidth = 0;
    float gap = 0;
    for (Node* child : Participants(GetNode())) {
        NoteFreeText(*child);
        if (LayoutGroup* group = EnabledGroup(*child); group && (group->fitsWidth || group->fitsHeight)) {
            // The inner group needs its given width or height before it arranges itself. That may
            // resize its node, so SizeFor() is asked again below.
            child->SetSize(SizeFor(*child));
            group->Arrange();
        }
        const Vec2 size = SizeFor(*child);
        // `gap` is still zero for the first child, so spacing falls only between children.
        content[along] += gap + size[along];
        content[across] = std::max(content[across], size[across]);
        if (isRow && GivesWay(*child)) textWidth += size.x;
        gap = spacing;
    }
    FitTo(content);

    const Rect room = InnerRect();
    // Only texts shrink, in proportion to their widths. If the content is 260 in a room of 200,
    // with texts of 100 and 50, the squeeze of 60 leaves them 60 and 30. In a column `textWidth`
    // stays zero, and so does the squeeze.
    const float squeeze = std::clamp(content.x - room.Size().x, 0.0f, textWidth);
    content.x -= squeeze;
    float cursor = AlignedTopLeft(room, content, align)[along];
    for (Node* child : Participants(GetNode())) {
        Vec2 size = SizeFor(*child);
        if (stretchesAcross) size[across] = room.Size()[across];
        if (squeeze > 0 && GivesWay(*child)) size.x -= squeeze * size.x / textWidth;
        Vec2 topLeft = AlignedTopLeft(room, size, align);
        topLeft[along] = cursor;
        PlaceAt(*child, topLeft, size);
        cursor += (size[along] + spacing) * (isRow ? 1.0f : -1.0f);
    }
}

int GridLayout::ColumnsFor(int cellCount) const {
    if (fixedColumns > 0) return fixedColumns;
    // Rounds up: 7 cells in 2 rows need 4 columns.
    if (fixedRows > 0) return std::max(1, (cellCount + fixedRows - 1) / fixedRows);
    constexpr float kTolerance = 0.001f;
    // A row of n cells has n - 1 gaps, so one gap is added to the width: 320 with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3. The tolerance keeps an exact fit from being cut to 2 by a
    // rounding error.
    return std::max(1, static_cast<int>((InnerRect().Size().x + spacing.x) / (cellSize.x + spacing.x) + kTolerance));
}

void GridLayout::Arrange() {
    const int count = static_cast<int>(std::ranges::distance(Participants(GetNode())));
    const int columns = ColumnsFor(count);
    const Vec2 step = cellSize + spacing;
    const Vec2 cells(std::min(count, columns), (count + columns - 1) / columns);
    // Without cells, subtracting the spacing would make the content negative.
    const Vec2 content = count == 0 ? Vec2() : cells * step - spacing;
    FitTo(content);

    const Vec2 origin = AlignedTopLeft(InnerRect(), content, align);
    int index = 0;
    for (Node* child : Participants(GetNode())) {
        // With 3 columns, index 4 lands in column 1, one row down.
        PlaceAt(*child, origin + Vec2(index % columns, -(index / columns)) * step, cellSize);
        ++index;
    }
}

// A parent is arranged before its children are visited, so inner groups work with the size it has
// just given them.
void Layout::Rebuild(Node& node) {
    if (LayoutGroup* group = EnabledGroup(node)) group->Arrange();
    for (Node* child : node.Children()) {
        if (child->IsActive()) Rebuild(*child);
    }
}

void Layout::Update() {
    auto& entries = RunLocal<Groups>().enabled;
    // Entries whose group is gone must leave before the next line reads their nodes.
    std::erase_if(entries, [](const auto& entry) { return !entry.group; });
    for (auto& entry : entries) entry.depth = DepthOf(entry.group->GetNode());

    // Outer groups first: they decide how much room the inner ones have.
    std::ranges::sort(entries, {}, &Groups::Entry::depth);
    for (const auto& entry : entries) {
        if (entry.group->IsRunning()) entry.group->Arrange();
    }
}

}  // namespace frellow
