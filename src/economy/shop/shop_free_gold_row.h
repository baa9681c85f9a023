#pragma once

#include "economy/payment/pay_buttons.h"
#include "engine/graphics/label.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace frellow {

/// The shop's row that gives gold for an ad or a ticket, and then counts down to the next time.
class ShopFreeGoldRow final : public Component {
private:
    void Build() override;
    void OnEnable() override;
    void OnFrame() override;

    void CheckStatus();
    void OnRewarded();

    Ref<PayButtons> claimButton_;
    Ref<Node> disableClaimButton_;
    Ref<Label> waitTimeText_;
    Ref<Label> goldText_;
    /// The seconds to the next check.
    float timeCounter_ = 0;
};

}  // namespace frellow
