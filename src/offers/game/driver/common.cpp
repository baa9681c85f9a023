/*
 * Holds the small helpers that the offers driver shares: pacing, analytics events and the test for
 * a QA build.
 */
#include "offers/game/driver/common.h"

#include "engine/core/run_local.h"
#include "engine/core/time.h"
#include "platform/build_info.h"
#include "services/analytics/analytics_manager.h"

namespace frellow {
namespace {

// The dot matters: "9999.1" matches, "99990.1" does not.
constexpr std::string_view kQaBuildVersionPrefix = "9999.";

}  // namespace

bool Pace::TakeTurn() {
    if (Time::RealNow() < nextTurnAt_) return false;
    // Counts from now, not from a missed turn: with 20 seconds, a turn taken at 150 allows the
    // next at 170.
    nextTurnAt_ = Time::RealNow() + seconds_;
    return true;
}

void TrackOffersError(std::string_view reason) {
    AnalyticsManager::LogEvent("external_offers_error", "reason", reason);
}

void TrackOfferEvent(std::string_view name, const std::string& source, const std::string& eventId) {
    AnalyticsManager::LogEvent(name, {{"source", source}, {"event_id", eventId}});
}

bool IsQaDiagnosticBuild() {
    return RunLocal<BuildInfo>().version.starts_with(kQaBuildVersionPrefix);
}

}  // namespace frellow
