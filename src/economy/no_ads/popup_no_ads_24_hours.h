#pragma once

#include "ui/popups/base_popup.h"

namespace frellow {

/// Sells the removal of ads for a day.
class PopupNoAds24Hours final : public BasePopup {
public:
    void Show() override;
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
