#pragma once

#include <vector>

#include "engine/ui/recycling_list.h"
#include "flow/map/level_dots_item_ui.h"

namespace frellow {

/// The scrolling map of all levels, the first at the bottom. Only the blocks in view exist.
class MapLoader final : public Component {
public:
    /// Starts again at the top, with so many blocks.
    void Init(int totalPage);
    /// Index 0 is the topmost block. Puts `offsetContent` of the way down it at `offsetScroll` of the way down the
    /// view.
    void JumpToIndex(int index, float offsetScroll, float offsetContent);
    /// Shows the player's progress anew in the blocks in view.
    void RefreshCellView() { scroller->RefreshCells(); }

    LevelAction onClick;

    /// Adds to what stands over the map: the counters, the side buttons, the offers' widgets. No scenery and no card of
    /// the map shows beneath what these draw.
    void AddCover(Node& part);

private:
    void Build() override;
    void OnLateFrame() override;

    Ref<RecyclingList> scroller;
    std::vector<Ref<Node>> covers_;
};

}  // namespace frellow
