#pragma once

#include "ui/popups/base_popup.h"
#include "ui/widgets/switches.h"

namespace frellow {

/// The switches for sound, music and vibration, and the language. At the card table it also leads to the table's own
/// pages, to the rules and home.
class PopupSettings final : public BasePopup {
public:
    using BasePopup::Show;
    /// `fromMM` says that the home screen opens it.
    void Show(bool fromMM);
    void OnHomeBtnClick();

private:
    void Build() override;
    void OnFirstFrame() override;
    void ShowSwitches();
    /// The table's pages take this popup's place, over the same dimmed table, while they are open.
    void SetCovered(bool isCovered);

    Ref<SliderButton> audioSliderButton;
    Ref<SliderButton> musicSliderButton;
    Ref<SliderButton> vibraSliderButton;
    /// Holds the home button and the others that need a card table.
    Ref<Node> tableButtons_;
    bool isFromMM = false;
};

}  // namespace frellow
