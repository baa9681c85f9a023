/*
 * Drives the interstitial cooldown by hand and reports to the log. Some actions call the cooldown
 * controller directly; ApplyDay and ApplyLevel change the save first, store it, and then start a
 * new cooldown session. The dumps print the schedule and what the controller makes of it.
 */
#include "debug/options/cooldown_actions.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/core/date_time_helper.h"
#include "foundation/core/fb_utils.h"
#include "foundation/save/save_controller.h"
#include "services/ads/app_lovin_manager.h"
#include "services/ads/interstitial_cooldown_controller.h"

namespace frellow::CooldownActions {
namespace {

namespace Cooldown = InterstitialCooldownController;

constexpr int kMatrixDays[] = {0, 1, 2, 3, 7, 99};
// 29 and 30 are neighbours, so a step at level 30 shows between two columns.
constexpr int kMatrixLevels[] = {0, 29, 30, 100, 9999};

// A missing controller, a missing schedule and an empty one give different texts. A schedule of
// one day 0 with level 30 at 60 and 45 reads "[day>=0: (lv>=30 init=60 reg=45)]".
std::string ScheduleText() {
    const Ref<GameConfigController> config = GameConfigController::Instance();
    if (!config) return "GameConfigController null";
    if (!config->inter_cooldown_schedule) return "null (fallback hoàn toàn)";
    if (config->inter_cooldown_schedule->empty()) return "rỗng (fallback hoàn toàn)";

    std::string text;
    for (const InterCooldownDayEntry& day : *config->inter_cooldown_schedule) {
        text += fmt::format("[day>={0}: ", day.from_day);
        if (day.levels.empty()) text += "levels null";
        for (const InterCooldownLevelEntry& level : day.levels) {
            text += fmt::format("(lv>={0} init={1} reg={2})", level.from_level, level.initial_cooldown,
                                level.regular_cooldown);
        }
        text += "] ";
    }
    return text;
}

// Raises a flag of the controller and lowers it after a wait in real time. The callback keeps the
// bare `name` pointer, so the text must outlive the wait, as a literal does.
void Hold(Object& owner, const char* name, void (*setHeld)(bool), float seconds) {
    // Logged before the flag goes up, as END is after it comes down.
    Log::Error("[QA] {} BEGIN {}", name, Cooldown::DebugState());
    setHeld(true);
    owner.AfterRealTime(seconds, [=] {
        setHeld(false);
        Log::Error("[QA] {} END {}", name, Cooldown::DebugState());
    });
}

/// The instant at which the game clock showed noon, so many days ago.
std::int64_t NoonDaysAgo(const DateTimeHelper& clock, int days) {
    constexpr int kNoon = 12;
    // Noon of that date is first read as if the clock ran on UTC; the difference that the clock
    // shows at that instant is then taken off. On a clock 7 hours ahead, 12:00 becomes 05:00 UTC,
    // which that clock shows as 12:00.
    const std::int64_t asIfUtc = clock.GetTimeNow().Date().AddDays(-days).AddHours(kNoon).AsUtc().ToUnixSeconds();
    const TimeSpan offset = clock.TimeStampToReferenceTime(asIfUtc) - DateTime::FromUnixSeconds(asIfUtc);
    return asIfUtc - static_cast<std::int64_t>(offset.TotalSeconds());
}

}  // namespace

void SetVerboseLog(bool verbose) {
    Cooldown::SetVerboseLog(verbose);
    Log::Error("[QA] InterCooldownVerboseLog = {0}", Strings::TrueOrFalse(verbose));
}

void DumpState() {
    Log::Error("[QA] DUMP {}", Cooldown::DebugState());
    Log::Error("[QA] schedule = {}", ScheduleText());
}

void DumpMatrix() {
    const Ref<GameConfigController> config = GameConfigController::Instance();
    const AppLovinManager& ads = *AppLovinManager::Instance();
    Log::Error("[QA] MATRIX schedule = {}", ScheduleText());
    // For the two config values, -1 stands for a config that is not there.
    Log::Error("[QA] MATRIX fallback initial={}s regular={}s (RC first_appearance={}, interstitialFrequency={})",
               ads.InterstitialFirstAppearanceCooldown, ads.InterstitialFrequency,
               config ? config->inter_first_appearance_cooldown_time : -1, config ? config->interstitialFrequency : -1);
    for (const int day : kMatrixDays) {
        std::string line = fmt::format("[QA] MATRIX day={:<3}", day);
        for (const int level : kMatrixLevels) {
            line += fmt::format(" | lv{0}: {1}/{2}", level, Cooldown::PeekResolved(day, level, true),
                                Cooldown::PeekResolved(day, level, false));
        }
        Log::Write(Log::Level::Error, line);
    }
    Log::Error("[QA] MATRIX format = initial/regular (giây)");
}

void ResetSession() {
    Log::Error("[QA] ResetInterCooldownSession (giả lập cold start)");
    Cooldown::NotifySessionStart();
}

void ForceComplete() {
    Cooldown::DebugForceCooldownComplete();
    Log::Error("[QA] ForceInterCooldownComplete -> {}", Cooldown::DebugState());
}

void SimulateAdCompleted() {
    Log::Error("[QA] SimulateAdCompleted (INT hoặc RV hoàn thành)");
    Cooldown::NotifyAdCompleted();
}

void SimulateBackground30s(Object& owner) {
    Hold(owner, "SimulateBackground30s", Cooldown::SetBackground, 30);
}

void SimulateAdOnScreen15s(Object& owner) {
    Hold(owner, "SimulateAdOnScreen15s", Cooldown::SetFullscreenAdShowing, 15);
}

void ApplyDay(int day) {
    constexpr std::string_view kToTheMinute = "yyyy-MM-dd HH:mm";

    const Ref<DateTimeHelper> clock = DateTimeHelper::Instance();
    if (!clock) return Log::Error("[QA] ApplyInterCooldownDay: DateTimeHelper chưa sẵn sàng");

    day = std::max(day, 0);
    const std::int64_t day0 = PlayerSave().day0 = NoonDaysAgo(*clock, day);
    SaveController::Instance()->Save();

    // The day is read back through FBUtils and compared with the request, so the log shows whether
    // the new install time gives the day asked for.
    const int lifetimeDay = FBUtils::GetLifetimeDay();
    Log::Error(
        "[QA] ApplyInterCooldownDay: yêu cầu day={}, thực tế GetLifetimeDay()={} {} (day0={}, installRef={}, "
        "nowRef={})",
        day, lifetimeDay, lifetimeDay == day ? "OK" : "<-- KHÔNG KHỚP", day0,
        clock->TimeStampToReferenceTime(day0).Format(kToTheMinute), clock->GetTimeNow().Format(kToTheMinute));
    // Comes last, so that the new session starts with the new day already in the save.
    Cooldown::NotifySessionStart();
}

void ApplyLevel(int level) {
    PlayerSave().levelSaveData.highestLevel = std::max(level, 0);
    SaveController::Instance()->Save();
    // Reports the level as FBUtils gives it, not the number asked for.
    Log::Error("[QA] ApplyInterCooldownLevel: highestLevel={0}", FBUtils::GetClassicLevel());
    Cooldown::NotifySessionStart();
}

}  // namespace frellow::CooldownActions
