/*
 * Loads, builds, caches and opens the views of offers, and passes their events on to the flow and
 * to outside listeners. A popup goes from PreloadOfferPopupAsync through an asset load,
 * Instantiate and AdoptPopup into popups_, where later calls find it by source and event. A widget
 * takes a similar road but is not kept here. The coroutines that build views turn an exception
 * into a warning, a tracked error and a null result, so their callers must test for null.
 */
#include "offers/library/assets/addressable_asset_service.h"
#include "offers/library/flow/managed_offers_flow.h"
#include "offers/library/talvex_external_offers.h"
#include "offers/library/ui/offer_popup.h"
#include "offers/library/ui/offer_widget.h"
#include "offers/library/ui/template_builder.h"

namespace frellow::Talvex::ExternalOffers {

using Assets::OfferAssetHandle;
using UI::OfferPopup;
using UI::OfferWidget;

// An entry of popups_ can outlive its popup, so a null or doomed one counts as not ready.
bool TalvexExternalOffers::IsOfferPopupReady(const std::string& source, const std::string& eventId) const {
    const auto cached = popups_.find(OfferKey(source, eventId));
    return cached != popups_.end() && cached->second && !cached->second->IsDoomed();
}

auto TalvexExternalOffers::PreloadOfferPopupAsync(const std::string& source, const std::string& eventId,
                                                  Ref<Node> parent) -> PopupTask {
    const std::string key = OfferKey(source, eventId);
    if (IsOfferPopupReady(source, eventId)) return Ready(popups_[key]);
    PopupTask& load = popupLoads_[key];
    // A pending load is shared: two calls in a row build one popup, under the first caller's
    // parent. A finished task is not reused, because getting this far means that its popup failed
    // to build or is gone, and a new load is due.
    if (!load || load.IsDone()) load = CreatePopupInstanceAsync(source, eventId, parent);
    return load;
}

// The strings are taken by value because the coroutine may resume after the caller's own have
// gone.
auto TalvexExternalOffers::OpenOfferPopupAsync(std::string source, std::string eventId, Ref<Node> parent,
                                               std::optional<UI::RewardDisplays> rewards) -> PopupTask {
    const Ref<OfferPopup> popup = co_await PreloadOfferPopupAsync(source, eventId, parent);
    if (popup) {
        // Set before Open, so that the popup appears with its new rows. Without a value a cached
        // popup keeps the rows it has, while an empty list removes them.
        if (rewards) popup->SetRewards(*rewards);
        popup->Open();
    }
    co_return popup;
}

auto TalvexExternalOffers::CreatePopupInstanceAsync(std::string source, std::string eventId, Ref<Node> parent)
    -> PopupTask {
    const std::string key = OfferKey(source, eventId);
    if (!assets_) {
        Log::Warning("{}No popup for {}: asset downloading is disabled.", kLogPrefix, key);
        co_return nullptr;
    }
    try {
        const OfferAssetHandle handle = co_await LoadOfferPopupAsync(source, eventId);
        OfferPopup* popup = InstantiatePopup(handle, parent);
        // A null popup has already been logged and tracked by Instantiate, so it is returned
        // without a second report.
        if (popup) AdoptPopup(*popup, source, eventId);
        co_return popup;
    } catch (const std::exception& failure) {
        Log::Warning("{}Downloadable popup for {} failed: {}", kLogPrefix, key, failure.what());
        TrackError("popup_asset_missing", fmt::format("No downloadable popup for {}: {}", key, failure.what()));
        co_return nullptr;
    }
}

void TalvexExternalOffers::AdoptPopup(OfferPopup& popup, const std::string& source, const std::string& eventId) {
    popup.Bind(source, eventId);
    // Without a flow the delay stays at 0, and the close button shows from the start.
    if (flow_) popup.SetCloseButtonDelay(flow_->Config().CloseButtonDelaySeconds);
    // Both handlers copy the source and event id, since they run after these references may have
    // ended. The flow hears of each event before outside listeners do.
    popup.Opened.Connect(*this, [this, source, eventId](UI::OfferPopupBase&) {
        if (flow_) flow_->HandlePopupOpened(source);
        SafeInvoke(OfferPopupOpened, source, eventId);
    });
    popup.Closed.Connect(*this, [this, source, eventId](UI::OfferPopupBase&) {
        if (flow_) flow_->HandlePopupClosed();
        SafeInvoke(OfferPopupClosed, source, eventId);
    });
    popups_[OfferKey(source, eventId)] = popup;
}

// Each call builds another widget. With downloading disabled the result is null without a warning,
// unlike that of CreatePopupInstanceAsync.
auto TalvexExternalOffers::SpawnOfferWidgetAsync(std::string source, std::string eventId, Ref<Node> parent)
    -> WidgetTask {
    if (!assets_) co_return nullptr;
    try {
        const OfferAssetHandle handle = co_await LoadOfferWidgetAsync(source, eventId);
        OfferWidget* widget = InstantiateWidget(handle, parent);
        if (widget) widget->Bind(source, eventId);
        co_return widget;
    } catch (const std::exception& failure) {
        const std::string message =
            fmt::format("No downloadable widget for {}: {}", OfferKey(source, eventId), failure.what());
        Log::Warning("{}{}", kLogPrefix, message);
        TrackError("widget_asset_missing", message);
        co_return nullptr;
    }
}

Task<OfferAssetHandle> TalvexExternalOffers::LoadOfferPopupAsync(const std::string& source,
                                                                 const std::string& eventId) {
    return RequireAssets().LoadPopupAsync(source, eventId);
}

Task<OfferAssetHandle> TalvexExternalOffers::LoadOfferWidgetAsync(const std::string& source,
                                                                  const std::string& eventId) {
    return RequireAssets().LoadWidgetAsync(source, eventId);
}

void TalvexExternalOffers::ReleaseAsset(OfferAssetHandle& handle) {
    if (assets_) assets_->Release(handle);
}

// The two load methods are not coroutines, so this throws straight out of their call instead of
// through the task.
Assets::AddressableAssetService& TalvexExternalOffers::RequireAssets() const {
    if (assets_) return *assets_;
    throw std::logic_error("Asset downloading is disabled. Set ExternalOffersInitParams.AssetSource to enable it.");
}

// Gives the View on the root of the built template, or null if there is none. A widget's template
// loaded as a popup, for instance, is built, destroyed again and tracked as "popup_asset_missing".
template <class View>
View* TalvexExternalOffers::Instantiate(const OfferAssetHandle& handle, Node* parent, const std::string& errorKey) {
    if (!handle.Template) throw std::invalid_argument("The asset has been released.");
    Node& instance = UI::BuildTemplate(handle.Template, parent);
    if (View* view = instance.Get<View>()) {
        instance.Add<Assets::OfferAssetAutoRelease>(handle);
        return view;
    }
    instance.DestroyNow();
    const std::string message = fmt::format("Asset '{}' has no {} component.", handle.Address, ClassName(typeid(View)));
    Log::Error("{}{}", kLogPrefix, message);
    TrackError(errorKey, message);
    return nullptr;
}

OfferPopup* TalvexExternalOffers::InstantiatePopup(const OfferAssetHandle& handle, Node* parent) {
    OfferPopup* popup = Instantiate<OfferPopup>(handle, parent, "popup_asset_missing");
    // Matches the Closed state in which a popup begins; Open activates the node.
    if (popup) popup->GetNode().SetActive(false);
    return popup;
}

OfferWidget* TalvexExternalOffers::InstantiateWidget(const OfferAssetHandle& handle, Node* parent) {
    return Instantiate<OfferWidget>(handle, parent, "widget_asset_missing");
}

// Listeners come first, then the flow, and the link is opened last.
void TalvexExternalOffers::NotifyPopupCtaClicked(const OfferPopup& popup) {
    SafeInvoke(OfferPopupCtaClicked, popup.Source(), popup.EventId());
    if (flow_) flow_->HandleCtaClicked(popup.Source());
    OpenEventLink(popup.Source(), popup.EventId());
}

void TalvexExternalOffers::NotifyWidgetClicked(const std::string& source, const std::string& eventId) {
    SafeInvoke(OfferWidgetClicked, source, eventId);
    if (flow_) flow_->HandleWidgetClicked(source, eventId);
}

}  // namespace frellow::Talvex::ExternalOffers
