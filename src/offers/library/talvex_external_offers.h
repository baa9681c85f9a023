#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/signal.h"
#include "offers/library/assets/offer_asset_handle.h"
#include "offers/library/core/backend_records.h"
#include "offers/library/external_offers_init_params.h"
#include "offers/library/flow/offer_conditions.h"
#include "offers/library/offer_reward_grant.h"
#include "offers/library/ui/offer_reward_item.h"

namespace frellow::Talvex::ExternalOffers {

namespace Assets {
class AddressableAssetService;
}
namespace Core {
class ExternalOffersCore;
}
namespace Flow {
class ManagedOffersFlow;
}
namespace UI {
class OfferPopup;
class OfferWidget;
}  // namespace UI

/// The one door to the offers library, which calls nothing of the game and tells it everything through events.
///
/// With a readable remote configuration the library is *managed*: it decides when popups and widgets appear and turns
/// the backend's rewards into grants. Without one it is *manual*, and the game does both itself.
/// A listener's exception is logged and never reaches the library's own work.
class TalvexExternalOffers final : public Object {
public:
    using OfferEvent = Signal<const std::string& /*source*/, const std::string& /*eventId*/>;
    using PopupTask = Task<Ref<UI::OfferPopup>>;
    using WidgetTask = Task<Ref<UI::OfferWidget>>;

    /// Builds the library anew and starts it. No event comes before the next frame, so subscribe right afterwards.
    /// Throws only for an empty `Adid`.
    static TalvexExternalOffers& Initialize(const ExternalOffersInitParams& initParams);

    /// Null before the first Initialize.
    static TalvexExternalOffers* Instance();

    bool IsManaged() const { return flow_ != nullptr; }
    bool AssetsEnabled() const { return assets_ != nullptr; }

    // The backend

    /// Fetches again. It fails before `Initialized`; an unreachable backend is reported through `ErrorOccurred`.
    Task<> RefreshAsync();

    /// These acknowledge rewards to the backend without waiting for it.
    void ConfirmRewardGranted(const OfferRewardGrant& grant) { ClaimRewards(grant.ClaimIds); }
    void ClaimReward(const std::string& rewardId) { ClaimRewards({rewardId}); }
    void ClaimRewards(std::vector<std::string> rewardIds);

    void OpenEventLink(const std::string& source, const std::string& eventId);

    /// Logs an error and raises `ErrorOccurred`.
    void TrackError(const std::string& key, const std::string& message);

    // The managed flow. In manual mode these are refused with a warning.

    /// Popups are preloaded from now on.
    void SetPopupsRoot(Node* root);
    void SetWidgetsRoot(Node* root);

    /// Only when `root` is the current one.
    void ClearWidgetsRoot(const Node* root);
    void SetRewardIconResolver(UI::RewardIconResolver resolver);

    /// Opens the next source's popup when the conditions allow one, and says whether it did.
    bool TryShowOfferPopup(const Flow::ConditionData& data = {}, const Flow::ConditionFilter& conditionIds = {});

    // Popups and widgets. A task gives null when the template cannot be had.

    bool IsOfferPopupReady(const std::string& source, const std::string& eventId) const;

    /// One popup is made for each offer and kept, hidden while it is closed.
    PopupTask PreloadOfferPopupAsync(const std::string& source, const std::string& eventId, Ref<Node> parent);

    /// Without `rewards` the popup keeps the rows that it has.
    PopupTask OpenOfferPopupAsync(std::string source, std::string eventId, Ref<Node> parent,
                                  std::optional<UI::RewardDisplays> rewards = {});

    /// The widget is the caller's.
    WidgetTask SpawnOfferWidgetAsync(std::string source, std::string eventId, Ref<Node> parent);

    /// These two throw at once unless AssetsEnabled.
    Task<Assets::OfferAssetHandle> LoadOfferPopupAsync(const std::string& source, const std::string& eventId);
    Task<Assets::OfferAssetHandle> LoadOfferWidgetAsync(const std::string& source, const std::string& eventId);
    void ReleaseAsset(Assets::OfferAssetHandle& handle);

    /// Null, and an error, when the template is of another kind.
    UI::OfferPopup* InstantiatePopup(const Assets::OfferAssetHandle& handle, Node* parent);
    UI::OfferWidget* InstantiateWidget(const Assets::OfferAssetHandle& handle, Node* parent);

    /// For the popups and widgets themselves.
    void NotifyPopupCtaClicked(const UI::OfferPopup& popup);
    void NotifyWidgetClicked(const std::string& source, const std::string& eventId);

    // Events. An answered fetch raises the rewards, if any, and then the active events.

    /// The first fetch has ended, whether or not it reached the backend.
    Signal<> Initialized;
    Signal<const std::vector<ActiveEventData>&> ActiveEventsFetched;

    /// A grant is reported by every fetch until it is confirmed.
    Signal<const std::vector<OfferRewardGrant>&> OfferRewardsReceived;

    /// Takes the place of `OfferRewardsReceived` in manual mode.
    Signal<const std::vector<EligibleReward>&> UserRewarded;

    OfferEvent OfferPopupOpened;
    OfferEvent OfferPopupClosed;

    /// Raised before the link opens.
    OfferEvent OfferPopupCtaClicked;
    OfferEvent OfferWidgetClicked;
    Signal<const std::string& /*key*/, const std::string& /*message*/> ErrorOccurred;

private:
    Task<> StartUp(ExternalOffersInitParams params);

    /// False when the configuration leaves nothing to offer.
    bool BuildPipeline(const ExternalOffersInitParams& params);
    void BuildCore(const ExternalOffersInitParams& params, const TextMap& configuredLinks);
    void DispatchRewards(const std::vector<EligibleReward>& rewards);
    void DispatchActiveEvents(const std::vector<ActiveEventData>& events);
    ErrorReporter Reporter();

    Flow::ManagedOffersFlow* RequireManagedFlow(std::string_view operation) const;
    Assets::AddressableAssetService& RequireAssets() const;

    PopupTask CreatePopupInstanceAsync(std::string source, std::string eventId, Ref<Node> parent);
    void AdoptPopup(UI::OfferPopup& popup, const std::string& source, const std::string& eventId);

    template <class View>
    View* Instantiate(const Assets::OfferAssetHandle& handle, Node* parent, const std::string& errorKey);

    template <class Part>
    void Replace(std::shared_ptr<Part>& part, std::shared_ptr<Part> next) {
        if (part) retired_.push_back(part);
        part = std::move(next);
    }

    template <class Event, class... Args>
    static void SafeInvoke(const Event& event, const Args&... args) {
        try {
            event.Emit(args...);
        } catch (const std::exception& failure) {
            Log::Error("{}Event handler threw: {}", kLogPrefix, failure.what());
        }
    }

    std::shared_ptr<Core::ExternalOffersCore> core_;
    std::shared_ptr<Assets::AddressableAssetService> assets_;
    std::shared_ptr<Flow::ManagedOffersFlow> flow_;

    /// Parts that a later Initialize replaced. They may still have work under way, which is left to finish.
    std::vector<std::shared_ptr<void>> retired_;

    std::map<std::string, Ref<UI::OfferPopup>> popups_;
    std::map<std::string, PopupTask> popupLoads_;
};

}  // namespace frellow::Talvex::ExternalOffers
