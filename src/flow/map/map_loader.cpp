/*
 * Fills a recycling list with map blocks and hides their scenery wherever something else is drawn
 * over it. Build sets up the list, Init gives it its length, and the list calls bindCell to load a
 * cell for an index. Each late frame gathers the screen rectangles of the covers and passes them
 * to the active blocks.
 */
#include "flow/map/map_loader.h"

#include <algorithm>

#include "engine/graphics/graphic.h"
#include "engine/graphics/screen.h"
#include "engine/ui/canvas.h"
#include "flow/map/block_map_item.h"

namespace frellow {
namespace {

/// Room at the ends, which keeps the first level above the buttons and a banner, and the last below the counters.
constexpr float kFootRoom = 460;
constexpr float kHeadRoom = 300;
/// How far dots and trees reach out of their block.
constexpr float kOverhang = 130;

bool IsDrawn(const Graphic& graphic) {
    if (!graphic.IsEnabled() || !graphic.GetNode().IsActiveInTree() || graphic.color.a <= 0) return false;
    // One fully faded group anywhere above hides the graphic, whatever its own colour says.
    // Anything still partly visible counts as drawn.
    for (const Node* node = &graphic.GetNode(); node; node = node->Parent()) {
        if (const auto* group = node->Get<FadeGroup>(); group && group->alpha <= 0) return false;
    }
    return true;
}

}  // namespace

void MapLoader::Build() {
    const auto makeCell = [](Node& parent) -> Node& { return parent.Spawn<BlockMapItem>("MapBlock").GetNode(); };
    const auto bindCell = [this](Node& cell, int index) {
        BlockMapItem& block = *cell.Get<BlockMapItem>();
        block.onClick = onClick;
        // The list counts from the top and the blocks from the bottom: of 10 cells, index 0 loads
        // block 9 and index 9 loads block 0.
        block.Load(scroller->CellCount() - 1 - index);
    };
    scroller = GetNode().Add<RecyclingList>(Road::kBlockHeight, makeCell, bindCell);
    scroller->paddingBottom = kFootRoom;
    scroller->paddingTop = kHeadRoom;
    scroller->lookAhead = kOverhang;

    Node& approach = scroller->View().Content().Spawn<Image>("Approach", "map/road").GetNode();
    // Set half a block below the first block's foot, to carry the road on through the empty room
    // there.
    approach.Place({0, kFootRoom - Road::kBlockHeight / 2}, approach.Size(), Anchor::kBottom);
}

void MapLoader::AddCover(Node& part) {
    if (std::ranges::find(covers_, &part, &Ref<Node>::Get) == covers_.end()) covers_.emplace_back(part);
}

void MapLoader::OnLateFrame() {
    std::vector<Rect> covered;
    for (const Node* part : covers_) {
        if (!part || !part->IsActiveInTree()) continue;
        for (const Graphic* graphic : part->GetAllInChildren<Graphic>()) {
            if (IsDrawn(*graphic)) covered.push_back(Screen::RectOf(graphic->GetNode()));
        }
    }
    // The blocks are called even when nothing covers them, as that is how hidden scenery fades
    // back in.
    for (BlockMapItem* block : scroller->View().Content().GetAllInChildren<BlockMapItem>()) {
        if (block->GetNode().IsActiveInTree()) block->KeepClearOf(covered);
    }
}

void MapLoader::Init(int totalPage) {
    scroller->Reload(totalPage);
}

void MapLoader::JumpToIndex(int index, float offsetScroll, float offsetContent) {
    scroller->JumpTo(index, offsetScroll, offsetContent);
}

}  // namespace frellow
