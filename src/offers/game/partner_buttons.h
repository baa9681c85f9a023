#pragma once

#include "engine/ui/button.h"
#include "ui/locale/phrase.h"

namespace frellow {

/// Holds a partner's button and stays active while that is hidden. Its node is as large as what it shows.
class PartnerButtonHolder : public Component {
protected:
    /// For Build. The button is hidden.
    void BuildButton(std::string name, std::string_view emblem, Phrase caption, Action onClick);
    void SetButtonShown(bool shown);

    Ref<Button> openButton;
};

/// The home screen's way to the Almedia popup. Like the next two it is hidden, as the library makes these offers.
class ButtonAlmedia final : public PartnerButtonHolder {
    void Build() override;
};

/// The home screen's way to the Fluent popup.
class ButtonFluent final : public PartnerButtonHolder {
    void Build() override;
};

/// The home screen's way to the Vybs popup, whose emblem it shares.
class ButtonVybs final : public PartnerButtonHolder {
    void Build() override;
    void OnEnable() override;
};

/// A way to the play-to-earn partner's info popup, which shows for as long as its reward can be had.
class MistplayEntry : public PartnerButtonHolder {
protected:
    void BuildEntry(std::string name);

private:
    virtual Phrase LockedCaption(int unlockLevel) const = 0;

    void OnCreate() override;
    void OnFrame() override;
    void Refresh();

    double lastUpdateTime_ = 0;
};

/// The home screen's button for the play-to-earn partner.
class ButtonHolder_PopupMistplayInfo final : public MistplayEntry {
    void Build() override { BuildEntry("Mistplay"); }
    Phrase LockedCaption(int unlockLevel) const override { return {"unlock_at_lv", unlockLevel}; }
};

/// The partner's icon at the end of the win popup's bar, with its caption over the bar.
class MistplayUnlockIcon final : public MistplayEntry {
    void Build() override;
    Phrase LockedCaption(int unlockLevel) const override;
};

}  // namespace frellow
