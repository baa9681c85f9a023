/*
 * Keeps the player's id, link parameters and last fetched events, and passes between the transport
 * and the game. The first and later fetches share one path: a response is applied to the stored
 * state and then signalled, while a failure is logged, reported and leaves the earlier events in
 * place. Opening a link reads that same state, so it depends on the link templates, the opener and
 * a fetch having come first.
 */
#include "offers/library/core/external_offers_core.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/run_local.h"
#include "offers/library/core/link_resolver.h"

namespace frellow::Talvex::ExternalOffers::Core {
namespace {

struct Logger {
    ExternalOffersCore::TextCallback write = [](const std::string& line) {
        fmt::print(stderr, "[ExternalOffersCore] {}\n", line);
    };
};

void LogError(const std::string& line) {
    // An empty callback put in through `ErrorLogger()` silences the log; calling it unchecked
    // would throw.
    if (const auto& write = ExternalOffersCore::ErrorLogger()) write(line);
}

}  // namespace

ExternalOffersCore::TextCallback& ExternalOffersCore::ErrorLogger() {
    return RunLocal<Logger>().write;
}

ExternalOffersCore::ExternalOffersCore(std::unique_ptr<IExternalOffersTransport> transport)
    : transport_(std::move(transport)) {
    // Tests the member, since the parameter has been moved from and is null by now.
    if (!transport_) throw std::invalid_argument("transport is missing.");
}

void ExternalOffersCore::ReportError(const std::string& key, const std::string& message) const {
    if (errorReporter_) errorReporter_(key, message);
}

Task<> ExternalOffersCore::InitializeAsync(std::string adid) {
    if (!urlOpener_) throw std::logic_error("SetUrlOpener must be called before InitializeAsync.");
    if (adid.empty()) throw std::invalid_argument("adid must be non-empty.");
    adid_ = std::move(adid);
    co_await Fetch();
    // Also reached when the backend failed, because `Fetch` turns that into a report.
    // `RefreshAsync` can therefore try again later.
    started_ = true;
}

Task<> ExternalOffersCore::RefreshAsync() {
    if (!started_) throw std::logic_error("InitializeAsync must complete before RefreshAsync.");
    co_await Fetch();
}

Task<> ExternalOffersCore::Fetch() {
    const auto call = transport_->GetUserDataAsync(adid_, attribution_);
    // Waits for the end of the call whichever way it went, so that the branches below can tell a
    // failure from a null response.
    co_await call.Settled();
    if (call.IsFailed()) {
        LogError("GetUserData failed: " + call.Error());
        ReportError("backend_unreachable", "getUserData failed: " + call.Error());
    } else if (const std::optional<UserInfoResponse> response = call.Result()) {
        Apply(*response);
    } else {
        LogError("GetUserData returned null response.");
        ReportError("backend_unreachable", "getUserData returned a null response.");
    }
}

void ExternalOffersCore::Apply(const UserInfoResponse& response) {
    // An empty id or token leaves the value from before in force.
    if (!response.NetworkId.empty()) linkParameters_["network_id"] = response.NetworkId;
    if (!response.AssetToken.empty() && assetTokenSetter_) assetTokenSetter_(response.AssetToken);
    // Stored before either signal is raised, so that a handler that calls `OpenEventLink` is
    // checked against the new events. An empty list clears the old ones.
    activeEvents_ = response.ActiveEvents;
    if (!response.EligibleRewards.empty()) OnRewardsEligible.Emit(response.EligibleRewards);
    OnActiveEventsChanged.Emit(response.ActiveEvents);
}

Task<> ExternalOffersCore::NotifyRewardClaimedAsync(std::vector<std::string> rewardIds) {
    if (rewardIds.empty()) co_return;
    const Task<> call = transport_->NotifyRewardClaimedAsync(adid_, std::move(rewardIds), ComputeDaysSinceInstall());
    co_await call.Settled();
    if (call.IsFailed()) {
        LogError("NotifyRewardClaimed failed: " + call.Error());
        ReportError("reward_claim_failed", "rewardClaimed call failed: " + call.Error());
    }
}

void ExternalOffersCore::OpenEventLink(const std::string& source, const std::string& eventId) const {
    if (!urlOpener_) return LogError("OpenEventLink: URL opener not registered.");
    if (std::ranges::count(activeEvents_, ActiveEventData{source, eventId}) == 0) {
        return LogError(fmt::format("OpenEventLink: no active event with source={} eventId={}", source, eventId));
    }

    const std::string key = OfferKey(source, eventId);
    const std::string* link = FindCtaLink(key);
    // An event's own link wins, and the source's link serves the events that have none.
    if (!link) link = FindCtaLink(source);
    if (!link) {
        const std::string note = fmt::format(R"( (looked up "{}" then "{}").)", key, source);
        LogError(fmt::format("OpenEventLink: no CtaLink for source={} eventId={}{}", source, eventId, note));
        return ReportError("cta_link_missing", "No CTA link for " + key + note);
    }
    // The source and event id join the registered parameters for this one link; `linkParameters_`
    // itself stays as it is.
    urlOpener_(
        LinkResolver::Resolve(*link, MergeOverrides(linkParameters_, {{"source", source}, {"event_id", eventId}})));
}

std::optional<int> ExternalOffersCore::ComputeDaysSinceInstall() const {
    if (!installDate_) return std::nullopt;
    // Both moments are cut to their dates first: an install at 23:50 UTC is one day old at 00:10,
    // after twenty minutes. An install date in the future gives 0.
    return std::max(0, (DateTime::UtcNow().Date() - installDate_->Date()).Days());
}

const std::string* ExternalOffersCore::FindCtaLink(const std::string& key) const {
    const auto found = ctaLinks_.find(key);
    // An empty template counts as missing, so an event with an empty link still falls back to its
    // source's.
    return found == ctaLinks_.end() || found->second.empty() ? nullptr : &found->second;
}

}  // namespace frellow::Talvex::ExternalOffers::Core
