#pragma once

#include "foundation/core/mono_singleton.h"
#include "ui/common/popup_check_internet.h"

namespace frellow {

/// Covers the game with the no-internet notice while the connection is gone, when the configuration asks for that.
class UICheckInternet final : public Corvane::Common::MonoSingleton<UICheckInternet> {
private:
    void Build() override;
    void Init() override;
    void SetShown(bool isShown);

    /// Swallows every touch.
    Ref<Node> overlay;
    Ref<Corvane::Common::PopupCheckInternet> popupCheckInternet;
};

}  // namespace frellow
