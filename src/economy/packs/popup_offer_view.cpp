/*
 * Builds the scrolling page whose content node holds the offer rows.
 */
#include "economy/packs/popup_offer.h"
#include "ui/kit/kit.h"

namespace frellow {

void PopupOffer::Build() {
    rowHolder_ = Kit::AddScrollColumn(BuildPage("special_offers").body, "List").Content();
}

}  // namespace frellow
