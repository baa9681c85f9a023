#include "flow/home/popup_settings.h"

#include "flow/home/popup_main_menu.h"
#include "flow/levels/level_controller.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/save/save_controller.h"
#include "solitaire/game/game_manager.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

/// Shows the setting on the switch first, so that only a tap runs `flip`.
void Bind(SliderButton& button, bool isOn, Action flip) {
    button.SetState(isOn ? SliderButton::SLIDER_STATE::ON : SliderButton::SLIDER_STATE::OFF);
    button.onStateSwitch.Connect(button, std::move(flip));
}

}  // namespace

void PopupSettings::Show(bool fromMM) {
    Show();
    isFromMM = fromMM;
    tableButtons_->SetActive(!fromMM);
}

void PopupSettings::OnFirstFrame() {
    const SoundController& sound = *SoundController::Instance();
    Bind(*audioSliderButton, sound.isSFXOn(), [] { SoundController::Instance()->SwitchSFX(); });
    Bind(*musicSliderButton, sound.isBGMOn(), [] { SoundController::Instance()->SwitchBGM(); });
    Bind(*vibraSliderButton, PlayerSave().settingData.isVibrateOn, [] {
        bool& isOn = PlayerSave().settingData.isVibrateOn;
        isOn = !isOn;
    });
}

void PopupSettings::OnHomeBtnClick() {
    if (!isFromMM) LevelController::Instance()->OnQuit();
    Hide();
    if (const auto game = Solitaire::GameManager::Instance(); game && !isFromMM) {
        game->CheckAndSave();
        game->mainSceneHolder->SetActive(false);
    }
    TopCanvas::Instance()->popupPopupMainMenu().Show();
}

}  // namespace frellow
