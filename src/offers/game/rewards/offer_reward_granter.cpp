/*
 * Queues the reported grants and lets a single routine work through them. Each grant passes
 * through Present, which waits until its popup is closed, and GrantAndConfirm, which adds the
 * items and waits for a save. An id stays in pendingRewardIds_ from its arrival until Acknowledge,
 * so repeated reports of a grant in progress do not queue it twice. After that, the marker
 * preference that OnSaved writes is what prevents a second grant.
 */
#include "offers/game/rewards/offer_reward_granter.h"

#include <map>

#include "economy/rewards/grants.h"
#include "economy/rewards/popup_receive_reward.h"
#include "engine/async/waits.h"
#include "engine/files/prefs.h"
#include "foundation/save/save_controller.h"
#include "offers/game/rewards/offer_reward_items.h"
#include "services/analytics/analytics_manager.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

constexpr std::string_view kGrantedRewardPlayerPrefPrefix = "external_offer_granted_";
constexpr std::string_view kRewardedUserPropertyKey = "rewarded_for_ext_offer";
constexpr double kRewardPopupWaitSeconds = 30;
constexpr double kSaveRetrySeconds = 5;

bool WasRewardGranted(const OfferRewardGrant& grant) {
    return Prefs::GetInt(OfferRewardGranter::MarkerOf(grant.RewardId())) == 1;
}

PopupReceiveReward* FindRewardPopup() {
    // Gives null while there is no top canvas or it holds no such popup. Present polls this until
    // one appears.
    const TopCanvas* registry = TopCanvas::Instance();
    return registry ? registry->popupHolder->GetInChildren<PopupReceiveReward>() : nullptr;
}

std::string Describe(const OfferRewardGrant& grant) {
    return fmt::format("source='{}', eventId='{}', rewardId='{}'", grant.Source, grant.EventId, grant.RewardId());
}

void LogQaDuplicate(std::string_view what, const OfferRewardGrant& grant) {
    if (IsQaDiagnosticBuild()) Log::Warning("{} {}: {}.", kOffersTag, what, Describe(grant));
}

void LogQaGrant(const OfferRewardGrant& grant) {
    if (!IsQaDiagnosticBuild()) return;
    std::vector<std::string> lines;
    for (const OfferRewardEntry& line : grant.Items) lines.push_back(fmt::format("{}:{}", line.Type, line.Amount));
    Log::Info("{} QA reward granted and acknowledgement requested: {}, items=[{}].", kOffersTag, Describe(grant),
              Strings::Join(lines, ", "));
}

void TrackGranted(const OfferRewardGrant& grant) {
    EventParams params{{"source", grant.Source}, {"event_id", grant.EventId}};
    // Lines whose types give the same parameter name are added up: gold 50 and gold 25 are sent as
    // 75, where a plain assignment would keep only the 25.
    std::map<std::string, std::int64_t> totals;
    for (const OfferRewardEntry& line : grant.Items) {
        const std::string name = OfferRewardItems::SanitizeAnalyticsParameter(line.Type);
        params[name] = totals[name] += line.Amount;
    }
    AnalyticsManager::LogEvent("external_offer_reward_granted", params);
}

}  // namespace

std::string OfferRewardGranter::MarkerOf(std::string_view rewardId) {
    return fmt::format("{}{}", kGrantedRewardPlayerPrefPrefix, rewardId);
}

void OfferRewardGranter::ReportRewardedUser() {
    const bool wasRewarded = Prefs::GetInt(kRewardedPlayerPrefKey) == 1;
    AnalyticsManager::SetUserProperty(kRewardedUserPropertyKey, wasRewarded ? "true" : "false");
}

void OfferRewardGranter::OnOfferRewardsReceived(const std::vector<OfferRewardGrant>& grants) {
    if (IsQaDiagnosticBuild()) Log::Info("{} QA reward callback received: grantCount={}.", kOffersTag, grants.size());
    for (const OfferRewardGrant& grant : grants) {
        // The marker is checked before the pending ids, so a reward that is already granted is
        // acknowledged again and does not enter the queue.
        if (WasRewardGranted(grant)) {
            LogQaDuplicate("Duplicate reward skipped and acknowledgement retried", grant);
            Acknowledge(grant);
        } else if (pendingRewardIds_.insert(grant.RewardId()).second) {
            rewardQueue_.push_back(grant);
        } else {
            LogQaDuplicate("Duplicate in-flight reward ignored", grant);
        }
    }
    ProcessNextReward();
}

void OfferRewardGranter::ProcessNextReward() {
    // A running routine picks up new grants itself, because it looks at the queue again after each
    // one. A second routine could show two rewards at once.
    if (!presentation_.IsRunning()) presentation_ = Start(ProcessRewardQueueWhenUiReady());
}

Routine OfferRewardGranter::ProcessRewardQueueWhenUiReady() {
    while (!rewardQueue_.empty()) {
        // Moved out into the routine's own variable, because the queue's element is gone after the
        // pop while the grant is needed across the waits below.
        const OfferRewardGrant grant = std::move(rewardQueue_.front());
        rewardQueue_.pop_front();

        const std::optional<Items> items = OfferRewardItems::TryBuildRewardItems(grant);
        // Checked again when the grant's turn comes, and ahead of the item mapping, so a marked
        // reward is not reported as a configuration error.
        if (WasRewardGranted(grant)) {
            Acknowledge(grant);
        } else if (items) {
            co_await Present(grant, *items);
            // Runs whether or not a popup was shown, since Present also returns normally when it
            // finds none.
            co_await GrantAndConfirm(grant, *items);
        } else {
            TalvexExternalOffers::Instance()->TrackError(
                "reward_config_missing",
                fmt::format("Invalid game reward mapping for {}; acknowledging without granting.", grant.RewardId()));
            // Without an acknowledgement the backend would keep reporting a reward that cannot be
            // mapped. No marker is written, as nothing was granted.
            Acknowledge(grant);
        }
    }
}

Routine OfferRewardGranter::Present(OfferRewardGrant grant, Items items) {
    // The limit covers only the search for the popup. The waits for a free home screen and for the
    // popup to close have none.
    const double deadline = Time::RealNow() + kRewardPopupWaitSeconds;
    co_await Until([&] { return FindRewardPopup() || Time::RealNow() >= deadline; });
    const Ref<PopupReceiveReward> popup = FindRewardPopup();
    if (!popup) {
        TalvexExternalOffers::Instance()->TrackError(
            "reward_popup_unavailable",
            fmt::format("Reward UI unavailable for {}; granting without a popup.", grant.RewardId()));
        co_return;
    }

    co_await Until([&] { return home_->IsHomeFree(); });
    // Set before the popup is shown, so that a close during Show is not overwritten and the wait
    // below can end.
    rewardPopupOpen_ = true;
    TrackOfferEvent("external_offer_reward_popup_shown", grant.Source, grant.EventId);
    popup->Show(std::move(items), Owned(*this, [this] { rewardPopupOpen_ = false; }));
    co_await Until([&] { return !rewardPopupOpen_; });
}

Routine OfferRewardGranter::GrantAndConfirm(OfferRewardGrant grant, Items items) {
    GrantRewards(items);
    // Until the items are on disk, the backend's record is the only one that would outlive the run. The first save
    // that holds them marks the grant, even when it is a pause's or a quit's and this routine never resumes.
    SaveController& save = *SaveController::Instance();
    // Set only after the items have been added, so any save that OnSaved hears of from here on
    // contains them.
    unsavedGrant_ = grant;
    // The loop below ends when its own save succeeds, or when a save made elsewhere during the
    // five-second pause has let OnSaved clear the grant.
    save.saved.Connect(*this, &OfferRewardGranter::OnSaved);
    while (unsavedGrant_ && !save.Save()) co_await RealSeconds(kSaveRetrySeconds);
    save.saved.Disconnect(*this);

    Acknowledge(grant);
    LogQaGrant(grant);
    TrackGranted(grant);
    ReportRewardedUser();
}

void OfferRewardGranter::OnSaved() {
    // Takes the grant out, so a further save signal finds nothing to mark.
    const std::optional<OfferRewardGrant> grant = std::exchange(unsavedGrant_, std::nullopt);
    if (!grant) return;
    Prefs::SetInt(MarkerOf(grant->RewardId()), 1);
    Prefs::SetInt(kRewardedPlayerPrefKey, 1);
    // Writes the markers out before the routine goes on to acknowledge. The other way round, a
    // quit in between could leave an acknowledged reward unmarked.
    Prefs::Save();
}

void OfferRewardGranter::Acknowledge(const OfferRewardGrant& grant) {
    // Frees the id, so a later report of this reward is judged by its marker and not dropped as
    // one in progress.
    pendingRewardIds_.erase(grant.RewardId());
    TalvexExternalOffers::Instance()->ConfirmRewardGranted(grant);
    fetcher_->RequestRewardRefresh();
}

}  // namespace frellow
