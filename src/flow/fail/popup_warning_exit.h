#pragma once

#include "flow/fail/fail_popup.h"
#include "services/native_ads/immersive_ad_place_holder.h"

namespace frellow {

/// Asks what a restart is to cost: a life, or an ad or a ticket in its place.
class PopupWarningExit final : public FailPopup {
public:
    void Show() override;
    void Hide() override;

private:
    /// Where the content lies when no native ad is to be shown beneath it.
    static constexpr Vec2 kWithoutAd{0, 280};

    void Build() override;
    void OnRevive(PriceInfo::Currency currency) override;

    Ref<ImmersiveAdPlaceHolder> immersivePlaceHolder;
};

}  // namespace frellow
