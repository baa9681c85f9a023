/*
 * Starts the offers library on the first frame, logs what it reports and answers its reward
 * grants, as a small worked example of a game's side. Two game moments, a finished level and a
 * return to home, ask the library for a popup. Grants come back through a signal and end in a
 * confirmation, either at once or after the player claims them in a popup. Nothing can be shown
 * before the first frame has run, since the library has no instance until then.
 */
#include "offers/game/example/example_manager.h"

#include "engine/core/run_local.h"
#include "offers/game/example/example_reward_popup.h"
#include "platform/device/device.h"
#include "ui/popups/base_popup.h"

namespace frellow {
namespace {

// Gives a text for the log. Before the library exists the attempt counts as not shown, so both
// game moments may be reported early.
std::string_view TryShow(const Talvex::ExternalOffers::Flow::ConditionData& data) {
    TalvexExternalOffers* offers = TalvexExternalOffers::Instance();
    return offers && offers->TryShowOfferPopup(data) ? "shown" : "not shown";
}

/// A game would add the items to its save here, before it confirms.
void GrantAndConfirm(const OfferRewardGrant& grant) {
    // A grant without items skips the loop and is still confirmed.
    for (const OfferRewardEntry& line : grant.Items) {
        Log::Info("[Example] Granting {} x{} (reward {})", line.Type, line.Amount, grant.RewardId());
    }
    TalvexExternalOffers::Instance()->ConfirmRewardGranted(grant);
}

}  // namespace

void ExampleManager::OnFirstFrame() {
    TalvexExternalOffers& offers = TalvexExternalOffers::Initialize(
        {.AppToken = appToken, .Adid = adid, .AppId = appId, .UrlOpener = [](const std::string& url) {
             Use<Device>().OpenUrl(url);
         }});
    LogEventsOf(offers);
    offers.OfferRewardsReceived.Connect(*this, &ExampleManager::OnOfferRewardsReceived);

    offers.SetPopupsRoot(&PopupsRoot());
    if (widgetsRoot) offers.SetWidgetsRoot(widgetsRoot);
    // The lambda holds its own copy of the sprite, so assigning another placeholder later does not
    // change what the resolver gives.
    offers.SetRewardIconResolver([icon = rewardIconPlaceholder](const std::string&) { return icon; });
}

void ExampleManager::LogEventsOf(TalvexExternalOffers& offers) {
    // The inner lambda keeps a view, not a copy, of the text. That holds for the string literals
    // passed below; a temporary string would dangle by the time the signal fires.
    const auto logAs = [](std::string_view what) {
        return [what](const auto& source, const auto& eventId) {
            Log::Info("[Example] {}: {}.{}", what, source, eventId);
        };
    };
    offers.Initialized.Connect(*this, [] { Log::Info("[Example] TalvexExternalOffers initialized."); });
    offers.OfferPopupOpened.Connect(*this, logAs("Popup opened"));
    offers.OfferPopupClosed.Connect(*this, logAs("Popup closed"));
    offers.OfferPopupCtaClicked.Connect(*this, logAs("CTA tapped"));
    offers.OfferWidgetClicked.Connect(*this, logAs("Widget clicked"));
    offers.ErrorOccurred.Connect(*this, [](const std::string& key, const std::string& message) {
        Log::Warning("[Example] Offers error [{}]: {}", key, message);
    });
}

void ExampleManager::OnLevelCompleted() {
    // The level goes up whether or not a popup came: the first call reports 2, the next 3.
    Log::Info("[Example] TryShowOfferPopup(level {}) → {}", simulatedLevel_, TryShow({{"level", simulatedLevel_}}));
    ++simulatedLevel_;
}

void ExampleManager::OnReturnedToHome() {
    Log::Info("[Example] TryShowOfferPopup() → {}", TryShow({}));
}

void ExampleManager::OnOfferRewardsReceived(const std::vector<OfferRewardGrant>& grants) {
    Log::Info("[Example] Rewards ready to grant: {}", grants.size());
    for (const OfferRewardGrant& grant : grants) {
        if (showsRewardPopup) {
            // Each grant gets a popup of its own, and stays unconfirmed until that popup's claim
            // button runs GrantAndConfirm.
            SpawnPopup<ExampleRewardPopup>(PopupsRoot()).Show(grant, GrantAndConfirm);
        } else {
            GrantAndConfirm(grant);
        }
    }
}

}  // namespace frellow
