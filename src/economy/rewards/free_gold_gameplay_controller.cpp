/*
 * Counts in ticks of about a second, first to the moment the offer slides in and then to the
 * moment it leaves. OnFirstFrame decides once whether the level qualifies, and
 * activeInThisSession_ then gates both the ticks and the claim. A claim leads through a rewarded
 * ad to OnRewarded, which hands the gold to OwedGold rather than straight to the save.
 */
#include "economy/rewards/free_gold_gameplay_controller.h"

#include <cstdint>
#include <string>

#include "economy/host.h"
#include "economy/rewards/owed_gold.h"
#include "engine/core/run_local.h"
#include "engine/core/time.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/core/game_constant.h"
#include "foundation/save/save_controller.h"
#include "services/ads/ad_helper.h"
#include "services/analytics/analytics_manager.h"

namespace frellow {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr int kWarningSeconds = 3;
constexpr float kBlinkAlpha = 0.5f;
constexpr float kBlinkSeconds = 0.5f;
// Each half blink lasts 0.5 s, so six of them fill the last 3 s.
constexpr int kHalfBlinks = 6;

Tween SlideTo(Node& row, float x) {
    row.KillTweens();
    return TweenOffset(row, {x, row.Offset().y}, kSlideSeconds).Ease(InOutQuart);
}

}  // namespace

bool FreeGoldGameplayController::IsOfferLevel(const FreeGoldGameplayConfig& config, int level) {
    // Widened so that the subtraction cannot overflow. With levelStart 5 and levelInterval 3 the
    // levels are 5, 8, 11 and so on; an interval of 0 picks levelStart alone and avoids a modulo
    // by zero.
    const std::int64_t distance = std::int64_t{level} - config.levelStart;
    return distance >= 0 && (config.levelInterval == 0 ? distance == 0 : distance % config.levelInterval == 0);
}

void FreeGoldGameplayController::OnFirstFrame() {
    const auto& config = GameConfigController::Instance()->freeGoldGameplayConfig;
    if (!config) return;
    config_ = *config;
    goldText_->SetText(std::to_string(config_.goldNumber));

    const int level = Use<EconomyHost>().CurrentLevel();
    // OnRewarded writes that level, so a claimed offer does not return on it, while one that timed
    // out may.
    activeInThisSession_ = IsOfferLevel(config_, level) && level != PlayerSave().lastShowFreeGoldGameplayLevel;
}

void FreeGoldGameplayController::OnFrame() {
    if (!activeInThisSession_) return;
    timeIntervalCounter_ -= Time::Delta();
    if (timeIntervalCounter_ >= 0) return;
    // Restarted, not topped up: a long frame counts as one tick.
    timeIntervalCounter_ = 1;
    Tick();
}

void FreeGoldGameplayController::Tick() {
    if (!activated_) {
        // The first tick comes at once, so a timeFromStart of 10 shows the row on tick 11, some 10
        // s in.
        if (++timeFromStart_ > config_.timeFromStart) ShowRow();
        return;
    }

    // With timeOnScreen 10 the label goes from 9 to 0, and the row leaves on the eleventh tick.
    const int remaining = config_.timeOnScreen - ++timeExist_;
    if (remaining < 0) return EndOffer();
    timeRemainText_->SetText(std::to_string(remaining));
    if (remaining == kWarningSeconds)
        Fade(*timerCanvasGroup_, kBlinkAlpha, kBlinkSeconds).Loops(kHalfBlinks, LoopMode::Yoyo);
}

void FreeGoldGameplayController::ShowRow() {
    activated_ = true;
    SlideTo(freeGoldRow_->SetActive(true), -freeGoldRow_->Size().x);
    timeRemainText_->SetText(std::to_string(config_.timeOnScreen));
    TweenValue(*this, 1.0f, 0.0f, static_cast<float>(config_.timeOnScreen), [this](float fill) {
        timerImage_->fillAmount = fill;
    }).Ease(Linear);
}

void FreeGoldGameplayController::EndOffer() {
    activeInThisSession_ = false;
    SlideTo(*freeGoldRow_, 0).OnComplete(*this, [this] { freeGoldRow_->SetActive(false); });
}

void FreeGoldGameplayController::Claim() {
    if (activeInThisSession_) AdHelper::ShowReward(Owned(*this, [this] { OnRewarded(); }), "free_gold_gameplay");
}

void FreeGoldGameplayController::OnRewarded() {
    namespace Keys = GameConstant::TrackingKey;
    EndOffer();
    PlayerSave().lastShowFreeGoldGameplayLevel = Use<EconomyHost>().CurrentLevel();
    OwedGold::Instance()->Present(config_.goldNumber);
    AnalyticsManager::LogEvent(Keys::get_free_gold_gameplay, {{Keys::gold_number, std::int64_t{config_.goldNumber}}});
}

}  // namespace frellow
