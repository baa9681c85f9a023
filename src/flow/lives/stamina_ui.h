#pragma once

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "foundation/records/game_mode.h"

namespace frellow {

/// The counter of lives, with the time until the next one. A tap offers a refill.
class StaminaUi final : public Component {
public:
    /// The counter's button is named "Lives". Without `offersRefill` it only shows.
    explicit StaminaUi(bool offersRefill = true) : offersRefill_(offersRefill) {}

    void Load(GameMode gameMode);
    void ForceUpdate() { UpdateTime(); }
    void OnClickAddButton();

    GameMode mode = GameMode::Classic;

private:
    void Build() override;
    void OnEnable() override { UpdateTime(); }
    void OnFirstFrame() override;
    void OnFrame() override;
    void UpdateTime();

    bool offersRefill_;
    bool isLoaded_ = false;
    double lastUpdateTime_ = 0;
    Ref<Node> counter_;
    Ref<Label> currentText;
    Ref<Label> timeText;
    Ref<Image> iconImg;
    Ref<Node> addIcon;
};

}  // namespace frellow
