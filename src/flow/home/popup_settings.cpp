/*
 * Keeps the three switches and the saved settings in step and handles the way home. ShowSwitches
 * copies the save into the switches, and the handlers set by Bind carry a player's change back.
 * Show records whether the home screen or the card table opened the popup, which decides what
 * OnHomeBtnClick has to close.
 */
#include "flow/home/popup_settings.h"

#include "flow/home/popup_main_menu.h"
#include "flow/levels/level_controller.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/save/save_controller.h"
#include "solitaire/game/game_manager.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

using enum SliderButton::SLIDER_STATE;

/// Runs `flip` when the switch comes to differ from its setting, so that showing the setting changes nothing.
void Bind(SliderButton& button, bool SettingData::*setting, Action flip) {
    button.onStateSwitch.Connect(button, [&button, setting, flip] {
        // With sound on, setting the switch to ON finds both sides equal and does nothing, while a
        // tap to OFF finds them different and flips the setting once. The setting is read afresh
        // at each switch.
        if ((button.State() == ON) != PlayerSave().settingData.*setting) flip();
    });
}

}  // namespace

void PopupSettings::Show(bool fromMM) {
    // An earlier opening may have ended with the contents covered, so they are brought back first.
    SetCovered(false);
    Show();
    isFromMM = fromMM;
    tableButtons_->SetActive(!fromMM);
}

void PopupSettings::OnFirstFrame() {
    ShowSwitches();
    Bind(*audioSliderButton, &SettingData::isSfxOn, [] { SoundController::Instance()->SwitchSFX(); });
    Bind(*musicSliderButton, &SettingData::isBgmOn, [] { SoundController::Instance()->SwitchBGM(); });
    Bind(*vibraSliderButton, &SettingData::isVibrateOn, [] {
        bool& isOn = PlayerSave().settingData.isVibrateOn;
        isOn = !isOn;
    });
}

void PopupSettings::ShowSwitches() {
    const SettingData& settings = PlayerSave().settingData;
    audioSliderButton->SetState(settings.isSfxOn ? ON : OFF);
    musicSliderButton->SetState(settings.isBgmOn ? ON : OFF);
    vibraSliderButton->SetState(settings.isVibrateOn ? ON : OFF);
}

void PopupSettings::OnHomeBtnClick() {
    if (!isFromMM) LevelController::Instance()->OnQuit();
    Hide();
    if (const auto game = Solitaire::GameManager::Instance(); game && !isFromMM) {
        // The game is saved while its scene is still active, and only then is the scene hidden.
        // The instance may be null, in which case both steps are skipped.
        game->CheckAndSave();
        game->mainSceneHolder->SetActive(false);
    }
    TopCanvas::Instance()->popupPopupMainMenu().Show();
}

}  // namespace frellow
