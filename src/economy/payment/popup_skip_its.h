#pragma once

#include "ui/popups/base_popup.h"

namespace frellow {

/// Tells the player that there is no ads ticket left, and leads to the bundles of them.
class PopupSkipIts final : public BasePopup {
public:
    void OnClick();

private:
    void Build() override;
};

}  // namespace frellow
