#include "services/analytics/popup_session.h"

#include <string>

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/files/prefs.h"
#include "foundation/core/date_time_helper.h"

namespace frellow {
namespace {

constexpr std::string_view kSessionIdKey = "popup_analytics_session_id";
constexpr std::string_view kLastActiveKey = "popup_analytics_last_active_time";
constexpr double kSessionMinutes = 30;

DateTime Now() {
    const Ref<DateTimeHelper> clock = DateTimeHelper::Instance();
    return clock ? clock->GetTimeNow().AsUtc(false).ToUniversalTime() : DateTime::UtcNow();
}

bool HasLapsed(DateTime now) {
    const std::optional<std::int64_t> ticks = Strings::ParseInt64(Prefs::GetString(kLastActiveKey));
    return ticks && (now - DateTime::FromTicks(*ticks)).TotalMinutes() >= kSessionMinutes;
}

/// Extends the current session or begins a new one, and gives its id.
std::string TouchSession() {
    const DateTime now = Now();
    if (Prefs::GetString(kSessionIdKey).empty() || HasLapsed(now)) {
        // The stream of chance repeats with its seed, so the time is what tells two runs apart.
        const std::string digest = Strings::Sha256(CosmeticRandom().Uuid() + now.ToIso());
        Prefs::SetString(kSessionIdKey, Strings::Hex(digest.substr(0, digest.size() / 2)));
    }
    Prefs::SetString(kLastActiveKey, std::to_string(now.Ticks()));
    return Prefs::GetString(kSessionIdKey);
}

}  // namespace

int CountPopupDisplay(std::string_view popupName) {
    const std::string key = fmt::format("popup_analytics_count_{}_{}", TouchSession(), popupName);
    const int count = Prefs::GetInt(key) + 1;
    Prefs::SetInt(key, count);
    Prefs::Save();
    return count;
}

}  // namespace frellow
