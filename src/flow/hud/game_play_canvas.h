#pragma once

#include "engine/graphics/label.h"
#include "foundation/core/singleton.h"
#include "solitaire/table_scene.h"

namespace frellow {

class CameraFitter;
class PopupHowToPlay;
class PopupWin;
class ScreenCaptureScript;
class TravelCoinText;

/// The level screen around the card table: its two bars, its camera and the popups that live with it. It keeps the
/// bottom bar above the banner ad.
class GamePlayCanvas final : public Singleton<GamePlayCanvas> {
public:
    /// Builds the level screen on a table that has not woken yet.
    static GamePlayCanvas& AddTo(const Solitaire::TableScene& table);

    void OnBtnRestart();
    void ShowPopupSetting();
    void UpdateBottomPosition();

    Ref<TravelCoinText> banner;
    Ref<PopupHowToPlay> popupHowToPlay;
    Ref<PopupWin> popupWin;
    Ref<ScreenCaptureScript> screenCapture;

private:
    void BuildTopBar(const Solitaire::TableScene& table);
    void BuildTestControls();
    void BuildTravelBar();
    void BuildCamera(const Solitaire::TableScene& table);

    void OnCreate() override;
    void OnFrame() override;

    Ref<Node> topUI;
    Ref<Node> bottomUI;
    Ref<Node> inGameHolder;
    Ref<CameraFitter> cameraFitter_;
    /// Holds the two test switches and the frame rate.
    Ref<Node> testControls_;
    Ref<Label> fpsText;
    double lastFpsTime_ = 0;
};

}  // namespace frellow
