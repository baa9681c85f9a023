#pragma once

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "foundation/config/config_records.h"

namespace frellow {

/// On some levels, slides in an offer of gold for an ad and takes it away again after a while.
class FreeGoldGameplayController final : public Component {
public:
    /// Whether the configuration picks this level.
    static bool IsOfferLevel(const FreeGoldGameplayConfig& config, int level);

    void Claim();

private:
    void Build() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void Tick();
    void ShowRow();
    void EndOffer();
    void OnRewarded();

    FreeGoldGameplayConfig config_;
    bool activeInThisSession_ = false;
    bool activated_ = false;
    /// The seconds to the next tick, and the ticks before and since the row came in.
    float timeIntervalCounter_ = 0;
    int timeFromStart_ = 0;
    int timeExist_ = 0;

    Ref<Node> freeGoldRow_;
    Ref<Image> timerImage_;
    Ref<FadeGroup> timerCanvasGroup_;
    Ref<Label> timeRemainText_;
    Ref<Label> goldText_;
};

/// Adds the offer, whose button is named "FreeGold", at the lower right of a table's `inGameHolder`.
FreeGoldGameplayController& AddFreeGoldOffer(Node& inGameHolder);

}  // namespace frellow
