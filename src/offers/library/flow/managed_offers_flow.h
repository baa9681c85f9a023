#pragma once

#include <array>
#include <limits>
#include <set>

#include "offers/library/flow/offer_rotation.h"
#include "offers/library/talvex_external_offers.h"

namespace frellow::Talvex::ExternalOffers::Flow {

/// Runs the offers by the remote configuration: picks the popup to show, preloads popups, keeps one widget for each
/// source that the player has seen, and turns the backend's rewards into grants.
/// A popup or widget that failed to load once is not tried again by this flow.
class ManagedOffersFlow final : public Object {
public:
    /// The owner outlives the flow.
    ManagedOffersFlow(TalvexExternalOffers& owner, Configs::OffersRemoteConfig config);

    const Configs::OffersRemoteConfig& Config() const { return config_; }

    /// How many entries the rotation has left.
    int SessionSourceCount() const { return rotation_.Count(); }

    void SetPopupsRoot(Node* root);
    void SetWidgetsRoot(Node* root);
    void ClearWidgetsRoot(const Node* root);
    void SetRewardIconResolver(UI::RewardIconResolver resolver) { rewardIconResolver_ = std::move(resolver); }

    bool TryShowOfferPopup(const ConditionData& data, const ConditionFilter& conditionIds);

    /// Rewards for which nothing is configured are reported, and acknowledged without a grant.
    std::vector<OfferRewardGrant> BuildRewardGrants(const std::vector<EligibleReward>& rewards);

    void HandleActiveEvents(const std::vector<ActiveEventData>& events);
    void HandlePopupOpened(const std::string& source);
    void HandlePopupClosed() { UpdateAllWidgets(); }
    void HandleCtaClicked(const std::string& source);

    /// Opens the offer past the conditions and the rotation, and counts toward neither.
    void HandleWidgetClicked(const std::string& source, const std::string& eventId);

private:
    bool AreConditionsOpen(const ConditionData& data, const ConditionFilter& conditionIds) const;
    OfferConditionContext BuildContext(const ConditionData& data) const;
    OfferRotation::Verdict Classify(const std::string& source) const;
    Task<> OpenOffer(ActiveEventData event);
    std::optional<UI::RewardDisplays> BuildRewardDisplays(const ActiveEventData& event) const;
    void PreloadOffers();
    Task<> PreloadOffer(ActiveEventData event);
    void ReportUnconfigured(const ActiveEventData& event);

    const ActiveEventData* FirstActiveEvent(const std::string& source) const;
    bool IsActive(const ActiveEventData& event) const;
    bool IsSourceInactive(const std::string& source) const;

    void UpdateAllWidgets();
    void UpdateWidgetVisibility(const std::string& source);
    bool DeservesWidget(const std::string& source) const;
    Task<> SpawnWidget(ActiveEventData event);
    void DespawnWidget(const std::string& source);
    void DespawnAllWidgets();

    TalvexExternalOffers& owner_;
    const Configs::OffersRemoteConfig config_;
    OfferRotation rotation_;
    const std::array<std::unique_ptr<IOfferCondition>, 2> conditions_{std::make_unique<LevelCondition>(),
                                                                      std::make_unique<TimeCondition>()};

    /// Only those with configured rewards, in the backend's order.
    std::vector<ActiveEventData> activeEvents_;
    double lastShowRealtime_ = -std::numeric_limits<double>::infinity();
    Ref<Node> popupsRoot_;
    Ref<Node> widgetsRoot_;
    UI::RewardIconResolver rewardIconResolver_;

    // By source.
    std::map<std::string, Ref<UI::OfferWidget>> widgets_;
    std::set<std::string> widgetSpawnsInFlight_;

    // By offer key.
    std::set<std::string> unavailablePopups_;
    std::set<std::string> unavailableWidgets_;
    std::set<std::string> unconfiguredEvents_;
};

}  // namespace frellow::Talvex::ExternalOffers::Flow
