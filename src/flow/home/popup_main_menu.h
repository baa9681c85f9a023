#pragma once

#include "engine/animation/animator.h"
#include "foundation/records/game_mode.h"
#include "ui/popups/base_popup.h"

namespace frellow {

class MapLoader;

/// The home screen, shown over whichever scene is loaded: a title on the first entry of a run, and from then on the
/// level map. Each entry may bring up offers and messages.
class PopupMainMenu final : public BasePopup {
public:
    /// The first entry, whose play button only opens the map.
    void ShowPreEnter();
    void Show() override;
    void Hide() override;

    /// Brings the highest level into view.
    void ShowLevelTree(GameMode mode);
    /// Counts a turn toward the next offer, and shows one when that is due.
    void IncreaseOfferCounter();

    void OnPlayBtnClick();
    void OnLevelDotClick(int level);
    void OnBtnThemeClick();
    void ShowPopupSetting();
    void ShowPopupShop();
    void OnShareBtnClick();

private:
    void Build() override;
    void BuildTitle();
    void BuildTopBar(Node& column);
    void BuildSideButtons(Node& column);
    void BuildBottomBar();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

    void Init();
    void SetPreEnter(bool isTitle);
    void RefreshLocalized();
    void RefreshMapControls();
    void JumpToLevel(int level);
    void LoadScenePlay();

    // What an entry brings up (popup_main_menu_prompts.cpp)
    void ShowOfferPack();
    void CheckPopupNoAds24Hours();
    void OnCompleteShowPopupNoAds24h();
    void AutoShowPopupMistplay();
    void AutoShowPopupHalloween();
    void CheckAndShowFiamPopup();

    Ref<Node> preEnterPanel;
    Ref<Node> afterEnterPanel;
    Ref<Button> playButton_;
    /// Where the play button stands on each of the two panels.
    Ref<Node> titlePlaySlot_;
    Ref<Node> mapPlaySlot_;
    Ref<Node> ticketBar_;
    Ref<Node> shareButton_;
    Ref<Node> notifyShop;
    Ref<MapLoader> mapLoader;
    Ref<Animator> animator;

    GameMode currentMode = GameMode::Classic;
    bool isPreEnter = false;
    double lastClickPlayTime = -1;
    float timeCounterUpdateNotifyShop = 0;

    // What has been brought up in this run
    bool firstOpen = true;
    bool checkedPopupNoAds = false;
    bool autoHalloweenPopup = false;
    int mistplayAutoShowedTime = 0;
};

}  // namespace frellow
