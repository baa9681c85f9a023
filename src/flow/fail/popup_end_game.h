#pragma once

#include "flow/fail/fail_popup.h"
#include "foundation/records/game_mode.h"

namespace frellow {

/// The last popup of a failed level: it offers the revive once more, if there is one, or takes a life for a replay.
class PopupEndGame final : public FailPopup {
public:
    using BasePopup::Show;
    void Show(ReviveAction onReceiveMore, FailType type, const std::string& title, const std::string& description,
              const std::string& giveUpStr);

private:
    void Build() override;
    void OnRevive(PriceInfo::Currency currency) override;
    void GiveUp();

    ReviveAction onReceiveMoreCb;
    Ref<Label> titleText;
    Ref<Label> buyText;
};

}  // namespace frellow
