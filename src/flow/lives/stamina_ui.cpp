#include "flow/lives/stamina_ui.h"

#include "economy/catalogue/resource_controller.h"
#include "flow/lives/popup_buy_stamina.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/core/date_time_helper.h"
#include "foundation/save/save_controller.h"
#include "ui/kit/kit.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

constexpr double kRefreshSeconds = 1;
/// Between the pill and the countdown of one on a panel.
constexpr float kTimeGap = 14;

bool HasRoomForLives() {
    const StaminaInfo& lives = PlayerSave().classicModeStaminaInfo;
    return lives.Stamina() < lives.maxStamina;
}

}  // namespace

void StaminaUi::Build() {
    const Kit::Counter counter = Kit::AddCounter(GetNode().SetSize(Kit::kCounterSize), "Lives", "icons/heart");
    counter_ = counter.node;
    currentText = counter.value;
    iconImg = counter.icon;
    addIcon = counter.plus;
    counter.button.SetEnabled(offersRefill_);
    counter.button.clicked.Connect(*this, &StaminaUi::OnClickAddButton);
    timeText = Kit::AddLabel(GetNode(), "Time", {}, Styles::kCaption);
    timeText->GetNode().Place({10, 2}, {200, 44}, Anchor::kBottom);
    if (offersRefill_) return;

    // One that only shows stands on a cream panel, and has no plus to leave room for.
    counter.node.Find("Pill")->Get<Image>()->color = Palette::kSand;
    currentText->SetStyle(Styles::kHeading.Sized(46));
    currentText->GetNode().Stretch({.left = 84, .right = 24});
    timeText->SetStyle(Styles::kDetail.Aligned(Anchor::kLeft));
    timeText->GetNode().SetPivot(Anchor::kLeft).Place({kTimeGap, 0}, {200, 50}, Anchor::kRight);
}

void StaminaUi::OnFirstFrame() {
    Load(mode);
    UpdateTime();
}

void StaminaUi::OnFrame() {
    if (Time::Now() - lastUpdateTime_ > kRefreshSeconds) UpdateTime();
}

void StaminaUi::Load(GameMode gameMode) {
    isLoaded_ = gameMode == GameMode::Classic;
    if (isLoaded_) iconImg->sprite = ResourceController::Instance()->hardStaminaIcon;
}

void StaminaUi::UpdateTime() {
    if (!isLoaded_) return;
    lastUpdateTime_ = Time::Now();
    const StaminaInfo& lives = PlayerSave().classicModeStaminaInfo;
    const int maximum = GameConfigController::Instance()->staminaClassicModeConfig.maxStamina;
    currentText->SetText(fmt::format("{}/{}", lives.Stamina(), maximum));
    addIcon->SetActive(offersRefill_ && HasRoomForLives());

    // The timer lies in the past while lives are catching up. Until the configuration has come, none runs, and a
    // clock standing at naught would promise a life that is not on its way.
    const TimeSpan left = std::max(lives.timeToRegainStamina - DateTimeHelper::Instance()->GetTimeNow(), TimeSpan());
    const bool isTimerRunning = lives.timeToRegainStamina != StaminaInfo::zeroTime();
    timeText->GetNode().SetActive(lives.Stamina() < maximum && isTimerRunning);
    // Whole minutes, as a recovery time may run over an hour.
    Kit::SetText(*timeText, Phrase("0_0_1_00", static_cast<int>(left.TotalMinutes()), left.Seconds()));
    if (offersRefill_) return;

    // On a panel the pill and its countdown stand in the middle together.
    const bool showsTime = timeText->GetNode().IsActive();
    const float shift = showsTime ? (kTimeGap + timeText->PreferredSize(Kit::kCounterSize.x).x) / 2 : 0;
    counter_->SetOffset({-shift, 0});
    timeText->GetNode().SetOffset({kTimeGap - shift, 0});
}

void StaminaUi::OnClickAddButton() {
    if (HasRoomForLives()) TopCanvas::Instance()->popupBuyStamina().Show(Action());
}

}  // namespace frellow
