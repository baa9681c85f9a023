#pragma once

#include <string>

#include "flow/fail/fail_popup.h"
#include "foundation/records/game_mode.h"

namespace frellow {

/// Offers more moves or time when a level's limit has run out. Giving up leads to the end-game popup.
class PopupOutOf final : public FailPopup {
public:
    using BasePopup::Show;
    /// The title also names the ad's placement.
    void Show(ReviveAction onReceiveMore, FailType type, const std::string& title, const std::string& description);

private:
    void Build() override;
    void OnRevive(PriceInfo::Currency currency) override;
    void EndGame();

    ReviveAction onReceiveMoreCb;
    FailType failType_ = FailType::None;
    std::string title_;
    Ref<Label> titleText;
    Ref<Label> buyText;
    Ref<Image> icon;
};

}  // namespace frellow
