#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace frellow {

/// Holds app-open ads back from the tap on an offer's link until the player has settled back in.
class OfferLinkGuard final : public Component {
public:
    /// Call it before the link opens.
    void OnLinkTapped();

private:
    void OnPause(bool paused) override { OnFocus(!paused); }
    void OnFocus(bool focused) override;
    void OnDestroy() override { ResetAppOpenSuppression(); }
    void ResetAfter(float seconds);
    void ResetAppOpenSuppression();

    bool offerCtaOpened_ = false;
    bool leftAppAfterOfferCta_ = false;
    Tween release_;
};

}  // namespace frellow
