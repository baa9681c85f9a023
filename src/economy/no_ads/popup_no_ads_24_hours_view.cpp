/*
 * Builds the panel for the removal for a day, leaving the buy button's label empty until Show
 * writes the price.
 */
#include "economy/no_ads/popup_no_ads_24_hours.h"
#include "ui/kit/kit.h"

namespace frellow {

void PopupNoAds24Hours::Build() {
    Node& body = BuildPanel("no_ads_24h").body;
    Kit::AddHeroIcon(body, "packs/no_ads_24h");
    Kit::AddParagraph(body, "Text", "no_ads_24h_offer");

    Button& buy = Kit::AddButton(body, "Buy", {});
    buy.clicked.Connect(*this, &PopupNoAds24Hours::Buy);
    priceText_ = Kit::LabelOf(buy);
}

}  // namespace frellow
