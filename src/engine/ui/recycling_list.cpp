/*
 * Shows a long list with only the cells near the view, taking them from a pool and binding each to
 * an index. Scrolling signals Recycle(), which returns cells that left the range and fills in
 * missing ones. Reload() starts over from the top with a new count.
 */
#include "engine/ui/recycling_list.h"

#include <cmath>

namespace frellow {

void RecyclingList::Build() {
    view_ = GetNode().GetOrAdd<ScrollView>();
    view_->scrolled.Connect(*this, &RecyclingList::Recycle);
}

void RecyclingList::Reload(int cellCount) {
    for (const auto& [index, cell] : cells_) pool_.Return(*cell);
    cells_.clear();
    cellCount_ = cellCount;
    view_->Content().SetSizeDelta({0, TopOf(cellCount) - (cellCount > 0 ? spacing : 0) + paddingBottom});
    view_->SetScroll(0);
    Recycle();
}

void RecyclingList::RefreshCells() {
    for (const auto& [index, cell] : cells_) bindCell_(*cell, index);
}

void RecyclingList::JumpTo(int index, float viewFraction, float cellFraction) {
    // The fraction runs over the cell plus a gap on either side: 0 is the gap's start above it, 1
    // the gap's end below. With 0.5 for both fractions, the cell is centred in the view.
    const float point = TopOf(index) - spacing + cellFraction * (cellHeight_ + 2 * spacing);
    view_->SetScroll(point - viewFraction * view_->ViewLength());
}

Node* RecyclingList::CellAt(int index) const {
    const auto found = cells_.find(index);
    return found == cells_.end() ? nullptr : found->second.Get();
}

void RecyclingList::Recycle() {
    const auto indexAt = [this](float distance) {
        return static_cast<int>(std::floor((distance - paddingTop) / (cellHeight_ + spacing)));
    };
    const int first = std::max(0, indexAt(view_->Scroll() - lookAhead));
    const int last = std::min(cellCount_ - 1, indexAt(view_->Scroll() + view_->ViewLength() + lookAhead));

    const auto leftView = std::erase_if(cells_, [&](const auto& entry) {
        const bool gone = entry.first < first || entry.first > last;
        if (gone) pool_.Return(*entry.second);
        return gone;
    });
    // Keys are unique and now all within the range, so holding last - first + 1 of them means that
    // none is missing. An empty range returns here too.
    if (leftView == 0 && std::ssize(cells_) > last - first) return;

    // Later cells are always drawn over earlier ones, whichever way the list has moved.
    for (int index = first; index <= last; ++index) {
        if (Node* cell = CellAt(index)) {
            cell->BringToFront();
            continue;
        }
        Node& cell = pool_.Take(view_->Content());
        cell.SetAnchors(Anchor::kTopLeft, Anchor::kTopRight).SetSizeDelta({0, cellHeight_});
        cell.SetOffset({0, -TopOf(index) - (1 - cell.Pivot().y) * cellHeight_});
        cells_[index] = cell;
        // Binding comes last, when the cell is placed and CellAt() already finds it.
        bindCell_(cell, index);
    }
}

}  // namespace frellow
