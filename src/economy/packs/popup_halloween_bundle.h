#pragma once

#include "ui/popups/base_popup.h"

namespace frellow {

/// Sells the seasonal bundle, and keeps count of its showings and taps in the save.
class PopupHalloweenBundle final : public BasePopup {
public:
    void Show() override { Show(Action()); }
    /// `callback` runs once, when the popup hides.
    void Show(Action callback);
    void Hide() override;

private:
    void Build() override;
    void OnCreate() override;
    void Buy();

    Ref<Label> priceText_;
    Action onCloseCallback_;
};

}  // namespace frellow
