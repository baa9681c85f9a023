#include "flow/map/map_loader.h"

#include "flow/map/block_map_item.h"

namespace frellow {
namespace {

/// Room at the ends, which keeps the first level above the buttons and a banner, and the last below the counters.
constexpr float kFootRoom = 460;
constexpr float kHeadRoom = 300;
/// How far dots and trees reach out of their block.
constexpr float kOverhang = 130;

}  // namespace

void MapLoader::Build() {
    const auto makeCell = [](Node& parent) -> Node& { return parent.Spawn<BlockMapItem>("MapBlock").GetNode(); };
    const auto bindCell = [this](Node& cell, int index) {
        BlockMapItem& block = *cell.Get<BlockMapItem>();
        block.onClick = onClick;
        block.Load(scroller->CellCount() - 1 - index);
    };
    scroller = GetNode().Add<RecyclingList>(Road::kBlockHeight, makeCell, bindCell);
    scroller->paddingBottom = kFootRoom;
    scroller->paddingTop = kHeadRoom;
    scroller->lookAhead = kOverhang;

    Node& approach = scroller->View().Content().Spawn<Image>("Approach", "map/road").GetNode();
    approach.Place({0, kFootRoom - Road::kBlockHeight / 2}, approach.Size(), Anchor::kBottom);
}

void MapLoader::Init(int totalPage) {
    scroller->Reload(totalPage);
}

void MapLoader::JumpToIndex(int index, float offsetScroll, float offsetContent) {
    scroller->JumpTo(index, offsetScroll, offsetContent);
}

}  // namespace frellow
