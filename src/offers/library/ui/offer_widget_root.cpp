/*
 * Waits frame by frame for the library, then registers this node as the widgets' root.
 */
#include "offers/library/ui/offer_widget_root.h"

#include "offers/library/talvex_external_offers.h"

namespace frellow::Talvex::ExternalOffers::UI {

Routine OfferWidgetRoot::Register() {
    while (!TalvexExternalOffers::Instance()) co_await NextFrame();
    TalvexExternalOffers::Instance()->SetWidgetsRoot(&GetNode());
    registered_ = true;
}

void OfferWidgetRoot::OnDestroy() {
    // A root destroyed while still waiting has nothing to withdraw.
    if (registered_) TalvexExternalOffers::Instance()->ClearWidgetsRoot(&GetNode());
}

}  // namespace frellow::Talvex::ExternalOffers::UI
