#pragma once

#include "ui/popups/base_popup.h"

namespace frellow {

/// Teaches the rules in four pictures, before the first deal.
class PopupHowToPlay final : public BasePopup {
private:
    void Build() override;
};

}  // namespace frellow
