#pragma once

#include "ui/popups/base_popup.h"

namespace frellow {

/// Asks the player to fetch a newer version from the store.
class PopupUpdate final : public BasePopup {
public:
    using BasePopup::Show;

    /// A forced update offers no way to put it off.
    void Show(bool forceUpdate);
    void GoToStore();
    void MaybeLater() { Hide(); }

private:
    void Build() override;

    Ref<Node> closeButton_;
    Ref<Node> laterButton_;
};

/// Opens the game's own page in the store.
void OpenStorePage();

}  // namespace frellow
