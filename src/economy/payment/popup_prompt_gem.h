#pragma once

#include "ui/popups/base_popup.h"

namespace frellow {

/// Tells the player that the gems do not suffice.
class PopupPromptGem final : public BasePopup {
private:
    void Build() override;
};

/// Spends the gems, or else shows the prompt and gives false.
bool TrySpendGems(int price);

}  // namespace frellow
