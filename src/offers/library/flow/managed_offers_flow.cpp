/*
 * Decides which offer popup opens and when, from the configuration, the events of the last fetch
 * and the stored state of each source. New events are filtered, stamped and preloaded, and a
 * request to show then passes the conditions before the rotation picks a source by the verdicts
 * given here. Popups that fail to load are remembered by offer key, which steers both preloading
 * and later verdicts. Opening, closing and tapping feed back into the stored state and the
 * widgets.
 */
#include "offers/library/flow/managed_offers_flow.h"

#include <algorithm>

#include "offers/library/flow/offer_event_filter.h"
#include "offers/library/flow/offer_reward_grouping.h"
#include "offers/library/flow/offer_source_state_store.h"

namespace frellow::Talvex::ExternalOffers::Flow {
namespace {

namespace Store = OfferSourceStateStore;

void MarkSourceSeen(const std::string& source) {
    // A default `DateTime` stands for no interaction yet. This starts the inactivity clock once
    // and never restarts it; without a stamp, `IsSourceInactive` would never be true for the
    // source.
    if (Store::GetLastInteractionUtc(source) == DateTime()) Store::SetLastInteractionUtc(source, DateTime::UtcNow());
}

}  // namespace

ManagedOffersFlow::ManagedOffersFlow(TalvexExternalOffers& owner, Configs::OffersRemoteConfig config)
    : owner_(owner), config_(std::move(config)) {
    // Reads `config_`, as the parameter has been moved from. Only sources that have settings and
    // are enabled get in, which `TryShowOfferPopup` counts on when it dereferences the settings.
    rotation_.Rebuild(config_.OffersPattern, [this](const std::string& source) {
        const Configs::OfferSourceSettings* settings = config_.GetSource(source);
        return settings && settings->IsEnabled;
    });
}

void ManagedOffersFlow::SetPopupsRoot(Node* root) {
    popupsRoot_ = root;
    // Events may arrive before the root does, and preloading does nothing without a root. Both
    // this and `HandleActiveEvents` ask for it, so the later of the two starts it.
    PreloadOffers();
}

bool ManagedOffersFlow::TryShowOfferPopup(const ConditionData& data, const ConditionFilter& conditionIds) {
    if (!config_.IsEnabled) return false;
    if (!popupsRoot_) {
        Log::Warning("{}TryShowOfferPopup called before SetPopupsRoot — no popup can be shown.", kLogPrefix);
        return false;
    }
    // Checked before the rotation is asked, so a refused call leaves the rotation untouched.
    if (!AreConditionsOpen(data, conditionIds)) return false;

    const auto source = rotation_.TryPickNext([this](const std::string& candidate) { return Classify(candidate); });
    if (!source) return false;
    // The dereference relies on `Classify`, which gives `Show` only to a source with an active
    // event.
    OpenOffer(*FirstActiveEvent(*source));
    lastShowRealtime_ = Time::RealNow();
    rotation_.CommitShow(*source, config_.GetSource(*source)->MaxCountPerSession);
    return true;
}

bool ManagedOffersFlow::AreConditionsOpen(const ConditionData& data, const ConditionFilter& conditionIds) const {
    const OfferConditionContext context = BuildContext(data);
    return std::ranges::none_of(conditions_, [&](const auto& condition) {
        // An unset filter asks for every condition. An empty set asks for none, and then nothing
        // can block the popup.
        const bool isAsked = !conditionIds || conditionIds->contains(condition->Id());
        return isAsked && condition->Applies(context) && !condition->IsOpen(context);
    });
}

OfferConditionContext ManagedOffersFlow::BuildContext(const ConditionData& data) const {
    // Before the first popup the last show lies at minus infinity, so the elapsed time is
    // infinite.
    return {config_, data, Time::RealNow() - lastShowRealtime_};
}

OfferRotation::Verdict ManagedOffersFlow::Classify(const std::string& source) const {
    using enum OfferRotation::Verdict;
    const ActiveEventData* event = FirstActiveEvent(source);
    // The first active event speaks for the whole source: if its popup is unavailable, the source
    // is removed even if it has other events. A popup that is merely not ready yet gives `Skip`
    // instead.
    if (!event || IsSourceInactive(source) || unavailablePopups_.contains(event->Key())) return Remove;
    return owner_.IsOfferPopupReady(source, event->EventId) ? Show : Skip;
}

// Takes the event by value, since `activeEvents_` may be replaced while the popup loads.
Task<> ManagedOffersFlow::OpenOffer(ActiveEventData event) {
    const auto opening =
        owner_.OpenOfferPopupAsync(event.Source, event.EventId, popupsRoot_, BuildRewardDisplays(event));
    const Ref<UI::OfferPopup> popup = co_await opening;
    if (!popup) unavailablePopups_.insert(event.Key());
}

std::optional<UI::RewardDisplays> ManagedOffersFlow::BuildRewardDisplays(const ActiveEventData& event) const {
    const auto* rewards = config_.GetRewards(event.Source, event.EventId);
    // No value means that there are no configured rewards or no resolver. If the resolver merely
    // finds no icons, the result is an empty list instead.
    if (!rewards || !rewardIconResolver_) return std::nullopt;
    UI::RewardDisplays displays;
    for (const OfferRewardEntry& reward : *rewards) {
        if (const Sprite icon = rewardIconResolver_(reward.Type)) displays.push_back({icon, reward.Amount});
    }
    return displays;
}

void ManagedOffersFlow::PreloadOffers() {
    if (!popupsRoot_) return;
    for (const ActiveEventData& event : activeEvents_) PreloadOffer(event);
}

Task<> ManagedOffersFlow::PreloadOffer(ActiveEventData event) {
    if (unavailablePopups_.contains(event.Key())) co_return;
    const Ref<UI::OfferPopup> popup = co_await owner_.PreloadOfferPopupAsync(event.Source, event.EventId, popupsRoot_);
    if (!popup) unavailablePopups_.insert(event.Key());
}

std::vector<OfferRewardGrant> ManagedOffersFlow::BuildRewardGrants(const std::vector<EligibleReward>& rewards) {
    return OfferRewardGrouping::BuildGrants(config_, rewards, [this](const EligibleReward& reward) {
        const std::string key = OfferKey(reward.Source, reward.EventId);
        owner_.TrackError("reward_config_missing",
                          "No rewards configured for " + key + " — acknowledging without granting.");
        // Claimed although nothing is granted, as the reward would otherwise stay unacknowledged
        // at the backend.
        owner_.ClaimReward(reward.RewardId);
    });
}

void ManagedOffersFlow::HandleActiveEvents(const std::vector<ActiveEventData>& events) {
    // Replaced first, because the stamping, preloading and widget updates below all read this
    // list.
    activeEvents_ =
        OfferEventFilter::Configured(config_, events, [this](const auto& event) { ReportUnconfigured(event); });
    for (const ActiveEventData& event : activeEvents_) MarkSourceSeen(event.Source);
    PreloadOffers();
    UpdateAllWidgets();
}

void ManagedOffersFlow::ReportUnconfigured(const ActiveEventData& event) {
    // `second` is false for a key already in the set, so an event that comes back with every fetch
    // is reported once per flow.
    if (!unconfiguredEvents_.insert(event.Key()).second) return;
    owner_.TrackError("offer_config_missing",
                      "Backend returned active event " + event.Key() +
                          " but Remote Config has no rewards configured for it — skipping (no popup queued).");
}

void ManagedOffersFlow::HandlePopupOpened(const std::string& source) {
    MarkSourceSeen(source);
    // Must precede the widget update, which gives widgets only to sources with this flag.
    if (!Store::GetHasSeenPopup(source)) Store::SetHasSeenPopup(source, true);
    UpdateAllWidgets();
}

void ManagedOffersFlow::HandleCtaClicked(const std::string& source) {
    // Overwrites the stamp on every tap, unlike `MarkSourceSeen`, and so restarts the inactivity
    // period.
    Store::SetLastInteractionUtc(source, DateTime::UtcNow());
}

void ManagedOffersFlow::HandleWidgetClicked(const std::string& source, const std::string& eventId) {
    const ActiveEventData event{source, eventId};
    // The event may have ended since its widget was spawned, so it is looked up again.
    if (popupsRoot_ && IsActive(event)) OpenOffer(event);
}

const ActiveEventData* ManagedOffersFlow::FirstActiveEvent(const std::string& source) const {
    // Takes the earliest in the backend's order. The pointer goes stale once `HandleActiveEvents`
    // replaces the list.
    const auto found = std::ranges::find(activeEvents_, source, &ActiveEventData::Source);
    return found == activeEvents_.end() ? nullptr : &*found;
}

bool ManagedOffersFlow::IsActive(const ActiveEventData& event) const {
    return std::ranges::count(activeEvents_, event) > 0;
}

bool ManagedOffersFlow::IsSourceInactive(const std::string& source) const {
    const Configs::OfferSourceSettings* settings = config_.GetSource(source);
    if (!settings || settings->InactiveDays <= 0) return false;
    const DateTime last = Store::GetLastInteractionUtc(source);
    // With `InactiveDays` at 3, an interaction exactly three days ago already counts as inactive.
    // A source without a stamp does not.
    return last != DateTime() && (DateTime::UtcNow() - last).TotalDays() >= settings->InactiveDays;
}

}  // namespace frellow::Talvex::ExternalOffers::Flow
