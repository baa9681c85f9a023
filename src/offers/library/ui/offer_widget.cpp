/*
 * Reports a tap on the widget, first to its own Clicked listeners and then to the library, if it
 * exists.
 */
#include "offers/library/ui/offer_widget.h"

#include "engine/ui/button.h"
#include "offers/library/talvex_external_offers.h"

namespace frellow::Talvex::ExternalOffers::UI {

void OfferWidget::OnCreate() {
    // Without a button on its node, the widget ignores taps.
    if (Button* button = GetNode().Get<Button>()) button->clicked.Connect(*this, &OfferWidget::HandleClick);
}

void OfferWidget::HandleClick() {
    Clicked.Emit(*this);
    if (TalvexExternalOffers* offers = TalvexExternalOffers::Instance())
        offers->NotifyWidgetClicked(Source(), EventId());
}

}  // namespace frellow::Talvex::ExternalOffers::UI
