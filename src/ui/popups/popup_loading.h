#pragma once

#include "ui/popups/base_popup.h"

namespace frellow {

/// Holds the screen while an ad or a purchase is pending.
class PopupLoading final : public BasePopup {
private:
    void Build() override;
};

}  // namespace frellow
