/*
 * Lays out the rating popup and ties its stars and buttons to the handlers of PopupRating.
 */
#include <fmt/format.h>

#include "flow/rating/popup_rating.h"
#include "ui/kit/kit.h"

namespace frellow {

void PopupRating::Build() {
    constexpr int kStarCount = 5;
    constexpr float kStarSize = 136;

    const Kit::Frame panel = BuildPanel("rate_us");
    // With the panel's own close button off, the two buttons below are what the panel offers.
    panel.close.GetNode().SetActive(false);
    Kit::AddHeroIcon(panel.body, "icons/cards", 220);
    Kit::AddParagraph(panel.body, "Text", "rate_us_description");

    Node& row = Kit::AddRow(panel.body, "Stars", 12);
    for (int index = 0; index < kStarCount; ++index) {
        Node& star = Kit::AddIcon(row, "icons/star_off", kStarSize).GetNode().SetName(fmt::format("Star{}", index + 1));
        // The filled star lies on the empty one as its child, so switching it off uncovers the
        // empty one. The list's order must match the index given to OnSelectStar.
        stars.emplace_back(Kit::AddIcon(star, "icons/star_on", kStarSize).GetNode());
        Kit::MakeButton(star).clicked.Connect(*this, [this, index] { OnSelectStar(index); });
    }
    Kit::AddButton(panel.body, "Rate", "rate").clicked.Connect(*this, &PopupRating::Rate);

    // This space keeps its height while the button in it is still hidden.
    Node& foot = Kit::AddSpace(panel.body, "Foot", {Metrics::kContentWidth, 92});
    Button& later = Kit::AddTextButton(foot, "MaybeLater", "maybe_later");
    later.clicked.Connect(*this, &PopupRating::MayBeLater);
    laterButton = later.GetNode();
}

}  // namespace frellow
