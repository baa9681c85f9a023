#include "services/analytics/popup_session.h"

#include <map>
#include <string>

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/core/run_local.h"
#include "engine/core/strings.h"
#include "engine/files/prefs.h"
#include "foundation/core/date_time_helper.h"

namespace frellow {
namespace {

constexpr std::string_view kSessionIdKey = "popup_analytics_session_id";
constexpr std::string_view kLastActiveKey = "popup_analytics_last_active_time";
constexpr double kSessionMinutes = 30;

/// The session as this run knows it.
struct Session {
    std::string currentSessionId;
    /// By popup name: the counts of the current session, read from the preferences when first wanted.
    std::map<std::string, int, std::less<>> SessionDisplayCounts;
};

DateTime Now() {
    const Ref<DateTimeHelper> clock = DateTimeHelper::Instance();
    return clock ? clock->GetTimeNow().AsUtc(false).ToUniversalTime() : DateTime::UtcNow();
}

bool HasLapsed(DateTime now) {
    const std::optional<std::int64_t> ticks = Strings::ParseInt64(Prefs::GetString(kLastActiveKey));
    return ticks && (now - DateTime::FromTicks(*ticks)).TotalMinutes() >= kSessionMinutes;
}

/// Extends the current session or begins a new one.
void TouchSession(Session& session) {
    const DateTime now = Now();
    if (Prefs::GetString(kSessionIdKey).empty() || HasLapsed(now)) {
        // The stream of chance repeats with its seed, so the time is what tells two runs apart.
        const std::string digest = Strings::Sha256(CosmeticRandom().Uuid() + now.ToIso());
        Prefs::SetString(kSessionIdKey, Strings::Hex(digest.substr(0, digest.size() / 2)));
    }
    if (Prefs::GetString(kSessionIdKey) != session.currentSessionId) {
        session.currentSessionId = Prefs::GetString(kSessionIdKey);
        session.SessionDisplayCounts.clear();
    }
    Prefs::SetString(kLastActiveKey, std::to_string(now.Ticks()));
}

}  // namespace

int CountPopupDisplay(std::string_view popupName) {
    Session& session = RunLocal<Session>();
    TouchSession(session);
    const std::string key = fmt::format("popup_analytics_count_{}_{}", session.currentSessionId, popupName);
    auto counted = session.SessionDisplayCounts.find(popupName);
    if (counted == session.SessionDisplayCounts.end()) {
        counted = session.SessionDisplayCounts.emplace(std::string(popupName), Prefs::GetInt(key)).first;
    }
    const int count = ++counted->second;
    Prefs::SetInt(key, count);
    Prefs::Save();
    return count;
}

}  // namespace frellow
