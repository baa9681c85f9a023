#pragma once

#include <string_view>

#include "ui/popups/base_popup.h"

namespace frellow {

/// A short notice to the player.
class PopupAdNotify final : public BasePopup {
public:
    using BasePopup::Show;
    /// Takes a text that is already localized. Without the button, the caller has to hide it.
    void Show(std::string_view text, bool showCloseButton);

private:
    void Build() override;

    Ref<Label> content;
    Ref<Node> closeButton;
};

}  // namespace frellow
