#pragma once

#include <functional>
#include <map>

#include "engine/scene/node_pool.h"
#include "engine/ui/scroll_view.h"

namespace frellow {

/// A vertical list of equal cells, of which only those in view exist. Cell 0 is at the top.
/// It adds a scroll view to its node.
class RecyclingList final : public Component {
public:
    /// Makes a cell, which may have shown another, show this index.
    using Binder = std::function<void(Node& cell, int index)>;

    /// The list gives each cell its place, the view's width and `cellHeight`.
    RecyclingList(float cellHeight, NodePool::Factory makeCell, Binder bindCell)
        : cellHeight_(cellHeight), pool_(std::move(makeCell)), bindCell_(std::move(bindCell)) {}

    ScrollView& View() const { return *view_; }
    int CellCount() const { return cellCount_; }

    /// Starts again at the top with so many cells.
    void Reload(int cellCount);

    /// Binds the cells in view again.
    void RefreshCells();

    /// Scrolls at once, as far as the ends allow, so that `cellFraction` of the way down that cell lies
    /// `viewFraction` of the way down the view.
    void JumpTo(int index, float viewFraction = 0, float cellFraction = 0);

    /// Null when that cell is out of view.
    Node* CellAt(int index) const;

    /// These take effect at the next Reload. The padding lies before the first cell and after the last.
    float spacing = 0;
    float paddingTop = 0;
    float paddingBottom = 0;

    /// How far beyond the view cells are kept, for those that draw outside their rectangle.
    float lookAhead = 0;

private:
    void Build() override;
    void OnLateFrame() override { Recycle(); }
    void Recycle();
    float TopOf(int index) const { return paddingTop + static_cast<float>(index) * (cellHeight_ + spacing); }

    float cellHeight_;
    NodePool pool_;
    Binder bindCell_;
    int cellCount_ = 0;
    Ref<ScrollView> view_;
    std::map<int, Ref<Node>> cells_;
};

}  // namespace frellow
