/*
 * Wires the offers library to the game through components on one persistent node, and forwards the
 * game's static calls to them. Build creates the components, the first frame runs the bootstrap,
 * and its ready signal leads to InitializeSdk, which starts the library and connects its events.
 * Wins and visits to the home screen go to the home attempt, which shares its host panel with the
 * widget rail. Static calls may come before the library has started, because they reach the
 * components and not the library itself.
 */
#include "offers/game/external_offers_manager.h"

#include "foundation/config/game_config_controller.h"
#include "offers/game/diagnostics/offers_qa_hooks.h"
#include "offers/game/driver/offer_link_guard.h"
#include "offers/game/driver/offers_bootstrap.h"
#include "offers/game/rail/widget_rail.h"
#include "offers/game/rewards/offer_reward_granter.h"
#include "offers/game/rewards/offer_reward_items.h"
#include "ui/kit/frames.h"

namespace frellow {
namespace {

void OnOfferPopupOpened(const std::string& source, const std::string& eventId) {
    TrackOfferEvent("external_offer_popup_shown", source, eventId);
    // Sets a flag on the shared diagnostics object, which outlives a single popup; closing the
    // popup does not clear it here.
    ExternalOffersDiagnostics::Instance().OfferShown = true;
    Diagnose("POPUP SHOWN: {}.{}", source, eventId);
}

void OnOfferPopupClosed(const std::string& source, const std::string& eventId) {
    Log::Info("{} Popup closed: {}.{}", kOffersTag, source, eventId);
}

void OnOfferWidgetClicked(const std::string& source, const std::string& eventId) {
    TrackOfferEvent("external_offers_widget_tap", source, eventId);
}

std::string OrNotReady(const std::string& value) {
    return value.empty() ? "not ready" : value;
}

}  // namespace

void ExternalOffersManager::EnsureCreated() {
    Ensure();
}

// A doomed instance is on its way out, so it is replaced rather than reused. Callers use home_ and
// the other components as soon as this returns, so Build must have run by then.
ExternalOffersManager& ExternalOffersManager::Ensure() {
    ExternalOffersManager* existing = Instance();
    if (existing && !existing->IsDoomed()) return *existing;
    return CreatePersistent<ExternalOffersManager>("ExternalOffersManager");
}

void ExternalOffersManager::Build() {
    dontDestroyOnLoad = true;
    Node& node = GetNode();
    bootstrap_ = node.Add<OffersBootstrap>();
    linkGuard_ = node.Add<OfferLinkGuard>();
    fetcher_ = node.Add<OffersFetcher>();
    // The order matters: the attempt takes the fetcher by reference, and the granter below takes
    // both, so each must exist before the next is added.
    home_ = node.Add<HomeOfferAttempt>(*fetcher_);
    granter_ = node.Add<OfferRewardGranter>(*fetcher_, *home_);
    rail_ = node.Add<WidgetRail>();
    qaHooks_ = node.Add<OffersQaHooks>();

    // Connected here, before OnFirstFrame runs the bootstrap, so that the ready signal finds its
    // listener.
    bootstrap_->ready.Connect(*this, &ExternalOffersManager::InitializeSdk);
    // A win or a visit to the home screen may come before the offers do. Trying again whenever the
    // fetcher changes lets a pending attempt go through without another visit.
    fetcher_->changed.Connect(*home_, &HomeOfferAttempt::TryCommitPendingMainMenuAttempt);
}

void ExternalOffersManager::OnFirstFrame() {
    OfferRewardGranter::ReportRewardedUser();
    // The provider captures the component's Ref and not the manager, so it does not reach through
    // this object when diagnostics ask for the state.
    ExternalOffersDiagnostics::Instance().StateProvider = [home = home_] { return home->DescribeShowGates(); };
    Start(bootstrap_->Run());
}

void ExternalOffersManager::InitializeSdk(const ExternalOffersInitParams& params) {
    // The popup root doubles as the mark that initialization has happened, since InitializeSdk is
    // what creates it. Calling EnsurePopupsRoot from an earlier point would make the first real
    // initialization look like a duplicate and be ignored.
    if (popupsRoot_) {
        Log::Warning("{} Duplicate initialization ignored.", kOffersTag);
        return;
    }
    Diagnose("TalvexExternalOffers.Initialize called: appId='{}' fakeTransport=False", params.AppId);
    OffersQaHooks::LogPersistedMarkers();

    TalvexExternalOffers& sdk = TalvexExternalOffers::Initialize(params);
    fetcher_->Attach(sdk, bootstrap_->ConfiguredSources());
    sdk.OfferRewardsReceived.Connect(*granter_, &OfferRewardGranter::OnOfferRewardsReceived);
    sdk.OfferPopupOpened.Connect(*this, OnOfferPopupOpened);
    sdk.OfferPopupClosed.Connect(*this, OnOfferPopupClosed);
    sdk.OfferPopupCtaClicked.Connect(*this, &ExternalOffersManager::OnOfferPopupCtaClicked);
    sdk.OfferWidgetClicked.Connect(*this, OnOfferWidgetClicked);

    sdk.SetPopupsRoot(&EnsurePopupsRoot());
    sdk.SetRewardIconResolver(OfferRewardItems::ResolveRewardIcon);
    rail_->SetLibrary(sdk);
}

// Creates the canvas and the stretched root inside it on the first call, and returns the same root
// afterwards.
Node& ExternalOffersManager::EnsurePopupsRoot() {
    if (!popupsRoot_) {
        Node& canvas = GetNode().Spawn<Canvas>("ExternalOffersPopupCanvas", CanvasOrder::kOffers).GetNode();
        popupsRoot_ = canvas.AddChild("ExternalOffersPopups").Stretch();
    }
    return *popupsRoot_;
}

void ExternalOffersManager::OnOfferPopupCtaClicked(const std::string& source, const std::string& eventId) {
    TrackOfferEvent("external_offer_link_tapped", source, eventId);
    linkGuard_->OnLinkTapped();
}

void ExternalOffersManager::NotifyLevelCompleted(int completedLevel) {
    // Arming does not try to show anything here; the attempt is made on entering the main menu or
    // when the fetcher changes.
    Ensure().home_->Arm(completedLevel);
}

void ExternalOffersManager::EnterMainMenu(Node* homePanel) {
    ExternalOffersManager& driver = Ensure();
    // The host is set before the attempt below, so that the attempt sees the panel now in view. A
    // null panel leaves the earlier host in place, and the attempt is still made.
    if (homePanel) driver.RegisterWidgetHost(*homePanel);
    Diagnose("entered Home. {}", driver.home_->DescribeShowGates());
    driver.home_->TryCommitPendingMainMenuAttempt();
}

void ExternalOffersManager::RegisterWidgetHost(Node& homePanel) {
    home_->SetHost(&homePanel);
    rail_->Attach(homePanel);
}

void ExternalOffersManager::LeaveMainMenu(const Node* homePanel) {
    const ExternalOffersManager* driver = Instance();
    // Screens can overlap while they change. If panel A enters, then B, and A leaves last, the
    // host is B, so the call does nothing and B keeps the rail. Instance is used instead of
    // Ensure, so leaving never creates a driver.
    if (!driver || driver->IsDoomed() || driver->home_->Host() != homePanel) return;
    driver->rail_->Park();
    driver->home_->SetHost(nullptr);
}

std::string ExternalOffersManager::QaLiveRewardIdentity() {
    // Without a driver the first part reads "ADID: not ready", and the app id is still looked up,
    // as it comes from the remote configuration.
    return fmt::format("ADID: {} | App ID: {}", OrNotReady(Instance() ? Instance()->bootstrap_->Adid() : ""),
                       OrNotReady(GameConfigController::GetRemoteString(OffersConfig::kAppIdRemoteKey)));
}

std::string ExternalOffersManager::QaLiveRewardStatus() {
    return Instance() ? Instance()->qaHooks_->Status() : "Manager not ready";
}

std::string ExternalOffersManager::QaLocalOfferState() {
    return OffersQaHooks::DescribeLocalOfferState();
}

void ExternalOffersManager::SendExternalOffersLog() {
    // The gates are recorded before the export, as a line written afterwards would come too late
    // for it.
    Diagnose("QA export requested. {}", Ensure().home_->DescribeShowGates());
    const std::string path = ExternalOffersDiagnostics::Instance().Export();
    OffersQaHooks::ShowQaToast("External Offers log copied to clipboard and saved to " + path);
}

void ExternalOffersManager::ResetQaLocalOfferState() {
    Ensure().qaHooks_->TryResetQaLocalOfferState();
}

void ExternalOffersManager::FireQaLiveRewardCallback(const std::string& source, const std::string& eventId) {
    const ExternalOffersManager& driver = Ensure();
    driver.qaHooks_->TryFireQaLiveRewardCallback(driver.bootstrap_->Adid(), source, eventId);
}

}  // namespace frellow
