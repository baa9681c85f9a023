/*
 * Runs the level screen once it is built: it lifts the bottom bar over the banner ad, refreshes
 * the frame rate in test mode and passes button clicks on. UpdateBottomPosition is the one place
 * that sets the lift, and it runs at creation and again whenever the banner, the no-ads state or
 * the screen size changes.
 */
#include "flow/hud/game_play_canvas.h"

#include "economy/no_ads/no_ads_controller.h"
#include "engine/graphics/screen.h"
#include "flow/camera/camera_fitter.h"
#include "flow/home/popup_settings.h"
#include "flow/levels/game_controller.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/core/fb_utils.h"
#include "services/ads/app_lovin_manager.h"
#include "ui/popups/top_canvas.h"

namespace frellow {

void GamePlayCanvas::OnCreate() {
    Singleton::OnCreate();
    testControls_->SetActive(GameConfigController::isTestMode());
    UpdateBottomPosition();
    AppLovinManager::Instance()->OnBannerAdLoaded.Connect(*this, &GamePlayCanvas::UpdateBottomPosition);
    NoAdsController::Instance()->onActiveNoAds.Connect(*this, &GamePlayCanvas::UpdateBottomPosition);
    Screen::Resized().Connect(*this, &GamePlayCanvas::UpdateBottomPosition);
}

void GamePlayCanvas::OnFrame() {
    constexpr double kFpsRefreshSeconds = 0.5;
    if (!GameConfigController::isTestMode() || Time::Now() - lastFpsTime_ <= kFpsRefreshSeconds) return;
    lastFpsTime_ = Time::Now();
    // The figure comes from the latest frame alone: 0.016 seconds gives 62. A frame of zero length
    // keeps the old text and avoids a division by zero.
    if (Time::Delta() > 0) fpsText->SetText(fmt::format("{0} FPS", static_cast<int>(1 / Time::Delta())));
}

void GamePlayCanvas::OnBtnRestart() {
    GameController::Instance()->Restart();
}

void GamePlayCanvas::ShowPopupSetting() {
    TopCanvas::Instance()->popupSettings().Show(false);
}

void GamePlayCanvas::UpdateBottomPosition() {
    // The banner's height is in pixels and the layout in canvas units: 150 pixels at 1.5 pixels
    // per unit lift the bar by 100.
    const float lift = NoAdsController::IsNoAds() ? 0 : AppLovinManager::GetBannerHeight() / Canvas::PixelsPerUnit();
    // Reads the old offset, so it must come before the line that overwrites it.
    if (lift != bottomUI->Offset().y) cameraFitter_->CheckCam();
    bottomUI->SetOffset({bottomUI->Offset().x, lift});
    // The holder of the cards ends at the top of the lifted bar.
    RectTransformExtensions::SetBottom(*inGameHolder, lift + bottomUI->Size().y);
}

}  // namespace frellow
