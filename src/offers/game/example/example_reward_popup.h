#pragma once

#include "engine/graphics/label.h"
#include "offers/game/driver/common.h"

namespace frellow {

/// The sample scene's stand-in for a game's reward popup. It destroys itself when the reward is claimed.
class ExampleRewardPopup final : public Component {
public:
    using ClaimAction = std::function<void(const OfferRewardGrant&)>;

    void Show(OfferRewardGrant grant, ClaimAction onClaimed);

private:
    void Build() override;
    void Claim();

    Ref<Label> rewardText_;
    OfferRewardGrant grant_;
    ClaimAction onClaimed_;
};

}  // namespace frellow
