/*
 * Brings the widgets in line with the current events, root and source state. Each update compares
 * what a source should have with what `widgets_` holds, and then removes, keeps or spawns.
 * Spawning is asynchronous, so its result is checked against the state again before it enters the
 * map.
 */
#include "offers/library/flow/managed_offers_flow.h"
#include "offers/library/flow/offer_source_state_store.h"
#include "offers/library/ui/offer_widget.h"

namespace frellow::Talvex::ExternalOffers::Flow {

void ManagedOffersFlow::SetWidgetsRoot(Node* root) {
    widgetsRoot_ = root;
    UpdateAllWidgets();
}

void ManagedOffersFlow::ClearWidgetsRoot(const Node* root) {
    // A late call for a root that has since been replaced must not remove the widgets of the new
    // one.
    if (root != widgetsRoot_) return;
    widgetsRoot_ = nullptr;
    DespawnAllWidgets();
}

void ManagedOffersFlow::UpdateAllWidgets() {
    std::set<std::string> sources;
    // The names are gathered first because the updates add to and remove from `widgets_`. Sources
    // that hold a widget but no longer have an event are included, so that it gets removed.
    for (const auto& [source, widget] : widgets_) sources.insert(source);
    for (const ActiveEventData& event : activeEvents_) sources.insert(event.Source);
    for (const std::string& source : sources) UpdateWidgetVisibility(source);
}

void ManagedOffersFlow::UpdateWidgetVisibility(const std::string& source) {
    const ActiveEventData* event = FirstActiveEvent(source);
    if (!event || !DeservesWidget(source)) return DespawnWidget(source);

    // Creates a null entry for a new source, which the code here treats like no widget.
    const UI::OfferWidget* widget = widgets_[source];
    const bool isShown = widget && !widget->IsDoomed() && widget->EventId() == event->EventId;
    // A widget for another event stays up until its replacement has loaded.
    if (!isShown && !unavailableWidgets_.contains(event->Key())) SpawnWidget(*event);
}

bool ManagedOffersFlow::DeservesWidget(const std::string& source) const {
    return widgetsRoot_ && OfferSourceStateStore::GetHasSeenPopup(source) && !IsSourceInactive(source);
}

Task<> ManagedOffersFlow::SpawnWidget(ActiveEventData event) {
    // Allows one spawn per source at a time; a second request ends here.
    if (!widgetSpawnsInFlight_.insert(event.Source).second) co_return;
    const auto spawning = owner_.SpawnOfferWidgetAsync(event.Source, event.EventId, widgetsRoot_);
    co_await spawning.Settled();
    widgetSpawnsInFlight_.erase(event.Source);

    // The root, the events and the source's state may all have changed during the download.
    const Ref<UI::OfferWidget> widget = spawning.Result();
    if (!widget) {
        unavailableWidgets_.insert(event.Key());
    } else if (IsActive(event) && DeservesWidget(event.Source)) {
        DespawnWidget(event.Source);
        widgets_[event.Source] = widget;
        widget->GetNode().SetParent(widgetsRoot_, Node::Keep::Local);
    } else {
        // No longer wanted and not in `widgets_`, so no later update would remove it.
        widget->GetNode().Destroy();
    }
}

void ManagedOffersFlow::DespawnWidget(const std::string& source) {
    // `DespawnAllWidgets` passes a reference to the entry's own key, which the extracted node
    // keeps alive until the end.
    const auto entry = widgets_.extract(source);
    if (entry && entry.mapped()) entry.mapped()->GetNode().Destroy();
}

void ManagedOffersFlow::DespawnAllWidgets() {
    while (!widgets_.empty()) DespawnWidget(widgets_.begin()->first);
}

}  // namespace frellow::Talvex::ExternalOffers::Flow
