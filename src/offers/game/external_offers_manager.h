#pragma once

#include <string>

#include "foundation/core/singleton.h"
#include "offers/library/external_offers_init_params.h"

namespace frellow {

class HomeOfferAttempt;
class OfferLinkGuard;
class OfferRewardGranter;
class OffersBootstrap;
class OffersFetcher;
class OffersQaHooks;
class WidgetRail;

/// The game's one bridge to the offers library. It starts the library, shows its offers at home after a win, and
/// grants what it reports; each of these jobs is a component of its own on the same node.
///
/// The static operations make the driver when there is none, except LeaveMainMenu and the three texts.
class ExternalOffersManager final : public Singleton<ExternalOffersManager> {
public:
    static void EnsureCreated();

    /// Arms one attempt to show an offer at home. A later win only replaces the level.
    static void NotifyLevelCompleted(int completedLevel);
    /// The panel gets the widget rail. It fills the screen, and is active while the home screen is in view.
    static void EnterMainMenu(Node* homePanel);
    /// Only the panel that entered can leave.
    static void LeaveMainMenu(const Node* homePanel);

    // For testers
    static std::string QaLiveRewardIdentity();
    static std::string QaLiveRewardStatus();
    static std::string QaLocalOfferState();
    static void SendExternalOffersLog();
    /// These two are refused outside QA builds.
    static void ResetQaLocalOfferState();
    static void FireQaLiveRewardCallback(const std::string& source, const std::string& eventId);

private:
    static ExternalOffersManager& Ensure();

    void Build() override;
    void OnFirstFrame() override;
    void InitializeSdk(const Talvex::ExternalOffers::ExternalOffersInitParams& params);
    Node& EnsurePopupsRoot();
    void RegisterWidgetHost(Node& homePanel);
    void OnOfferPopupCtaClicked(const std::string& source, const std::string& eventId);

    Ref<OffersBootstrap> bootstrap_;
    Ref<OffersFetcher> fetcher_;
    Ref<WidgetRail> rail_;
    Ref<HomeOfferAttempt> home_;
    Ref<OfferRewardGranter> granter_;
    Ref<OfferLinkGuard> linkGuard_;
    Ref<OffersQaHooks> qaHooks_;
    Ref<Node> popupsRoot_;
};

}  // namespace frellow
