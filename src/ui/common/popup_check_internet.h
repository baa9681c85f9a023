#pragma once

#include "ui/common/base_popup.h"

namespace frellow::Corvane::Common {

/// Tells the player that the connection is gone. It has no button: it stays until the connection is back.
class PopupCheckInternet final : public BasePopup {
public:
    /// Each does nothing in the state that it leads to.
    void Show() override;
    void Hide() override;

    bool IsShowing() const { return isShowing_; }

private:
    void Build() override;

    bool isShowing_ = false;
};

}  // namespace frellow::Corvane::Common
