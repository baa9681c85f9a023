#pragma once

#include "engine/graphics/label.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace frellow::Solitaire {

/// A slider of the audio page and the label that shows its value.
struct VolumeSlider {
    Ref<Slider> slider;
    Ref<Label> percent;
};

/// The table's settings pages and their controls. One page shows at a time, or none.
struct SettingsPages {
    /// Holds all of them.
    Ref<Node> pagesCanvas;
    Ref<Node> mainSettingsPage;
    Ref<Node> gameplayPage;
    Ref<Node> audioPage;
    Ref<Node> statsPage;

    Ref<Dropdown> dpnAutoCompleteTrigger;
    Ref<Slider> sldTimerLabel;

    VolumeSlider sldMasterVol;
    VolumeSlider sldMusicVol;
    VolumeSlider sldSfxVol;
    Ref<Toggle> musicToggle;
    Ref<Toggle> soundToggle;
};

}  // namespace frellow::Solitaire
