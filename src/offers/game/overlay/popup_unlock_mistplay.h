#pragma once

#include "ui/popups/base_popup.h"

namespace frellow {

/// Tells the player that the play-to-earn partner's reward is now within reach.
class PopupUnlockMistplay final : public BasePopup {
public:
    using BasePopup::Show;
    /// `callback` runs after it has hidden.
    void Show(Action callback);
    void Hide() override;

private:
    void Build() override;

    Action onCloseCallback_;
};

}  // namespace frellow
