#pragma once

#include "ui/popups/base_popup.h"

namespace frellow {

class ProgressBar;

/// Tells how far the player is from the play-to-earn partner's reward, and leads to the partner.
class PopupMistplayInfo final : public BasePopup {
public:
    void Show() override;
    void OnClick();

private:
    void Build() override;
    void BuildBefore(Node& body);
    void BuildAfter(Node& body);
    void OnCreate() override;
    void OnEnable() override;
    void Refresh();

    /// The showings of this run.
    int showTime_ = 0;

    Ref<Node> preObject_;
    Ref<Label> reachLevelText_;
    Ref<ProgressBar> levelProgressSlider_;
    Ref<Label> rewardCoinTextBefore_;
    Ref<Node> afterObject_;
    Ref<Label> descriptionTextAfter_;
    Ref<Label> rewardCoinTextAfter_;
};

}  // namespace frellow
