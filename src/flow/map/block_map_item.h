#pragma once

#include <span>
#include <vector>

#include "engine/graphics/image.h"
#include "flow/map/level_dots_item_ui.h"
#include "flow/map/road.h"

namespace frellow {

/// One stretch of the map: eight levels along the road, two cards and some scenery.
class BlockMapItem final : public Component {
public:
    static constexpr int dotInBlock = 8;

    /// Block 0 holds the first levels.
    void Load(int index);
    /// Fades out the scenery and the cards that reach under these screen rectangles, and back in once they are clear.
    void KeepClearOf(std::span<const Rect> covered);

    LevelAction onClick;

private:
    void Build() override;
    void LoadScenery(int index);

    /// Each line leads up to the dot of the same index.
    std::vector<Ref<RoadLine>> lines;
    std::vector<Ref<ClassicLevelDotsItemUi>> dots;
    std::vector<Ref<Image>> cards;
    std::vector<Ref<Image>> scenery_;
    /// Loaded since the last look at what covers it, so its scenery shows or hides at once.
    bool isFresh_ = true;
};

}  // namespace frellow
