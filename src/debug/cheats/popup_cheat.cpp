#include "debug/cheats/popup_cheat.h"

#include "debug/cheats/level_jumps.h"
#include "economy/no_ads/popup_no_ads.h"
#include "economy/no_ads/popup_no_ads_24_hours.h"
#include "engine/core/strings.h"
#include "flow/home/popup_main_menu.h"
#include "flow/levels/game_controller.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/core/date_time_helper.h"
#include "foundation/locale/culture.h"
#include "foundation/save/save_controller.h"
#include "platform/account_settings.h"
#include "services/ads/app_lovin_manager.h"
#include "ui/kit/texts.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

struct RewardedAdSkipping {
    bool isOn = false;
};

}  // namespace

bool PopupCheat::IsSkipRv() {
    return RunLocal<RewardedAdSkipping>().isOn;
}

void PopupCheat::SetSkipRv() {
    RunLocal<RewardedAdSkipping>().isOn = true;
}

void PopupCheat::OnFrame() {
    const DateTimeHelper& clock = *DateTimeHelper::Instance();
    Kit::SetText(*timerText, Phrase("current_timestampt_0_1", clock.GetTimeNowAsTimeStamp(),
                                    Culture::GeneralDateTime(clock.GetTimeNow())));
}

bool PopupCheat::HasRightPin() const {
    return passWordInputField->Text() == AccountSettings::Get("debug.cheatPin");
}

void PopupCheat::ConfirmPassword() {
    if (!HasRightPin()) return;
    levelInputHolder->SetActive(true);
    passwordInputHolder->SetActive(false);
}

void PopupCheat::Confirm() {
    if (HasRightPin()) JumpTo(Strings::ParseInt(levelInputField->Text()).value_or(1));
    Hide();
}

void PopupCheat::JumpTo(int level) {
    LevelJumps::SetLevel(level);
    if (GameConfigController::isTestMode()) return LevelJumps::LoadLevelScene(level);
    SaveController::Instance()->Save();

    // The home screen has no deal to give up, only a map to bring up to date.
    PopupMainMenu& home = TopCanvas::Instance()->popupPopupMainMenu();
    home.IsShown() ? home.Show() : GameController::Instance()->Restart();
}

void PopupCheat::RemoveRvAds() {
    if (HasRightPin()) SetSkipRv();
    Hide();
}

void PopupCheat::ActiveTestMode() {
    if (HasRightPin()) {
        GameConfigController::SetTestMode(true);
        LevelJumps::RestartLevel();
    }
    Hide();
}

void PopupCheat::ForceShowUndo() {
    LevelJumps::RestartLevel();
    Hide();
}

void PopupCheat::ShowPopupNoads() {
    TopCanvas::Instance()->popupNoAds().Show();
    Hide();
}

void PopupCheat::ShowPopupNoAds24Hours() {
    TopCanvas::Instance()->popupNoAds24Hours().Show();
    Hide();
}

void PopupCheat::ShowMaxDebugger() {
    AppLovinManager::ShowMediationDebugger();
}

}  // namespace frellow
