#pragma once

#include "engine/graphics/label.h"
#include "engine/ui/text_input.h"
#include "ui/popups/base_popup.h"

namespace frellow {

/// Lets a tester who knows the PIN jump to a level, switch test mode on and skip rewarded ads.
class PopupCheat final : public BasePopup {
public:
    /// Whether rewarded requests are granted without an ad. Once set, it holds for the rest of the run.
    static bool IsSkipRv();
    static void SetSkipRv();

    // These need the PIN.
    void ConfirmPassword();
    void Confirm();
    void RemoveRvAds();
    void ActiveTestMode();

    // These do not.
    void ForceShowUndo();
    void AddCoin() {}
    void ShowPopupNoads();
    void ShowPopupNoAds24Hours();
    void ShowMaxDebugger();

private:
    void Build() override;
    void OnFrame() override;
    bool HasRightPin() const;
    void JumpTo(int level);

    Ref<Node> passwordInputHolder;
    Ref<Node> levelInputHolder;
    Ref<TextInput> passWordInputField;
    Ref<TextInput> levelInputField;
    Ref<Label> timerText;
};

}  // namespace frellow
