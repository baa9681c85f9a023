/*
 * Lays out the seasonal popup: a banner, a description, the rewards taken from the catalogue and a
 * button that calls Buy.
 */
#include "economy/catalogue/resource_controller.h"
#include "economy/packs/popup_halloween_bundle.h"
#include "economy/rewards/reward_item_ui.h"
#include "ui/kit/kit.h"

namespace frellow {

void PopupHalloweenBundle::Build() {
    Node& body = BuildPanel("halloween_bundle").body;
    body.Spawn<Image>("Banner", "packs/halloween_banner")
        .GetNode()
        .SetSize({Metrics::kContentWidth, Metrics::kContentWidth / 2});
    Kit::AddParagraph(body, "Text", "halloween_bundle_description");
    AddRewardRow(body, ResourceController::Instance()->halloweenBundleRewards, 150, true);

    // The button gets no words of its own, since its label is kept in priceText_ for the price.
    Button& buy = Kit::AddButton(body, "Buy", {});
    buy.clicked.Connect(*this, &PopupHalloweenBundle::Buy);
    priceText_ = Kit::LabelOf(buy);
}

}  // namespace frellow
