/*
 * Lays out the offer with one row for each product and keeps the price labels and the bonus column
 * for later. Build leaves these empty: Show writes the prices and calls ShowBonus, which fills the
 * column.
 */
#include <string_view>

#include "economy/catalogue/resource_controller.h"
#include "economy/no_ads/popup_no_ads.h"
#include "economy/rewards/reward_item_ui.h"
#include "economy/shop/iap_controller.h"
#include "ui/kit/kit.h"

namespace frellow {
namespace {

constexpr Vec2 kPriceButton{290, 124};

/// A row that names one product. Gives its price button.
Button& AddProduct(Node& parent, std::string name, std::string_view icon, Phrase title) {
    // Uses the name before the statement below moves it away, so the order of the two matters.
    Node& row = Kit::AddSettingRow(parent, name + "Row", icon, std::move(title));
    row.SetSize({Metrics::kContentWidth, 156});
    Button& button = Kit::AddButton(row, std::move(name), {}, {.size = kPriceButton});
    Kit::PlaceInRow(button.GetNode());
    return button;
}

}  // namespace

void PopupNoAds::Build() {
    Node& body = BuildPanel("remove_ads").body;
    Kit::AddHeroIcon(body, "packs/no_ads_forever");
    Kit::AddParagraph(body, "Text", "remove_ads_description");
    Kit::AddLabel(body, "BonusTitle", "remove_ads_bonus", Styles::kDetail, {Metrics::kContentWidth, 50});
    rewardForever_ = Kit::AddColumn(body, "Bonus");

    Button& forever = AddProduct(body, "BuyForever", "icons/no_ads", "for_ever");
    forever.clicked.Connect(*this, &PopupNoAds::BuyForever);
    priceForeverText_ = Kit::LabelOf(forever);

    Button& week = AddProduct(body, "BuyWeek", "icons/no_ads_week", "seven_days");
    // The week carries no bonus, hence the empty action where BuyForever shows rewards.
    week.clicked.Connect(*this, [this] { Buy(IAPController::noads_7days, {}); });
    price7DayText_ = Kit::LabelOf(week);
}

void PopupNoAds::ShowBonus() {
    // Show calls this every time, so a column that already has children is left as it is;
    // otherwise the bonus row would be added again at each showing.
    if (!rewardForever_->Children().empty()) return;
    AddRewardRow(*rewardForever_, ResourceController::Instance()->bonusNoadForeverRewards, 150, true);
}

}  // namespace frellow
