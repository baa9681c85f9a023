#include "offers/library/talvex_external_offers.h"

#include "offers/library/core/external_offers_core.h"
#include "offers/library/flow/managed_offers_flow.h"

namespace frellow::Talvex::ExternalOffers {

Task<> TalvexExternalOffers::RefreshAsync() {
    if (core_) co_await core_->RefreshAsync();
}

void TalvexExternalOffers::ClaimRewards(std::vector<std::string> rewardIds) {
    std::erase(rewardIds, "");
    if (rewardIds.empty()) return;
    if (core_) {
        core_->NotifyRewardClaimedAsync(std::move(rewardIds));
    } else {
        Log::Error("{}ClaimReward failed: there is no backend client.", kLogPrefix);
    }
}

void TalvexExternalOffers::OpenEventLink(const std::string& source, const std::string& eventId) {
    if (core_) core_->OpenEventLink(source, eventId);
}

void TalvexExternalOffers::TrackError(const std::string& key, const std::string& message) {
    Log::Error("{}[{}] {}", kLogPrefix, key, message);
    try {
        ErrorOccurred.Emit(key, message);
    } catch (const std::exception& failure) {
        Log::Error("{}ErrorOccurred handler threw: {}", kLogPrefix, failure.what());
    }
}

void TalvexExternalOffers::SetPopupsRoot(Node* root) {
    if (auto* flow = RequireManagedFlow("SetPopupsRoot")) flow->SetPopupsRoot(root);
}

void TalvexExternalOffers::SetWidgetsRoot(Node* root) {
    if (auto* flow = RequireManagedFlow("SetWidgetsRoot")) flow->SetWidgetsRoot(root);
}

void TalvexExternalOffers::ClearWidgetsRoot(const Node* root) {
    if (flow_) flow_->ClearWidgetsRoot(root);
}

void TalvexExternalOffers::SetRewardIconResolver(UI::RewardIconResolver resolver) {
    if (auto* flow = RequireManagedFlow("SetRewardIconResolver")) flow->SetRewardIconResolver(std::move(resolver));
}

bool TalvexExternalOffers::TryShowOfferPopup(const Flow::ConditionData& data,
                                             const Flow::ConditionFilter& conditionIds) {
    auto* flow = RequireManagedFlow("TryShowOfferPopup");
    return flow && flow->TryShowOfferPopup(data, conditionIds);
}

void TalvexExternalOffers::DispatchRewards(const std::vector<EligibleReward>& rewards) {
    if (!flow_) return SafeInvoke(UserRewarded, rewards);
    const std::vector<OfferRewardGrant> grants = flow_->BuildRewardGrants(rewards);
    if (!grants.empty()) SafeInvoke(OfferRewardsReceived, grants);
}

void TalvexExternalOffers::DispatchActiveEvents(const std::vector<ActiveEventData>& events) {
    if (flow_) flow_->HandleActiveEvents(events);
    SafeInvoke(ActiveEventsFetched, events);
}

Flow::ManagedOffersFlow* TalvexExternalOffers::RequireManagedFlow(std::string_view operation) const {
    if (!flow_) {
        Log::Warning("{}{} needs the offers remote configs, which weren't loaded (manual mode) — call ignored.",
                     kLogPrefix, operation);
    }
    return flow_.get();
}

}  // namespace frellow::Talvex::ExternalOffers
