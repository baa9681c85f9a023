/*
 * Builds the gold and ticket counters and makes them tappable. Each one fills itself on its first
 * frame and then follows change events for its item. A tap first reports the redirect under a
 * placement chosen by screen, then opens the shop. Only the gold counter also holds the card
 * table, and it lets go when the shop hides.
 */
#include "economy/counters/wallet_bars.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "economy/shop/popup_shop.h"
#include "economy/table_pause.h"
#include "foundation/core/event_bus.h"
#include "foundation/core/game_constant.h"
#include "foundation/records/shop_pack_id.h"
#include "services/ads/ad_helper.h"
#include "services/analytics/popup_analytics_service.h"
#include "solitaire/game/game_manager.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

void HoldTable(bool held) {
    // The game is blocked only if there is one, but the pause flag is set either way.
    if (const auto game = Solitaire::GameManager::Instance()) game->SetBlocked(held);
    SetTablePaused(held);
}

/// The home screen is the one popup that the registry keeps beneath all the others.
bool HomeScreenIsUp() {
    const Node& holder = *TopCanvas::Instance()->fullScreenPopupHolder;
    return std::ranges::any_of(holder.Children(), &Node::IsActive);
}

template <class Bar>
Bar& AddWalletBar(Node& parent, std::string name, std::string_view icon, WalletScreen screen, Vec2 size) {
    const Kit::Counter counter = Kit::AddCounter(parent, std::move(name), icon, size);
    // Has to be added before the Bar, whose Build fetches it from the same node.
    counter.node.Add<CurrencyBarItem>(counter.value, &counter.icon);
    counter.node.Add<KeepClear>();
    Bar& bar = counter.node.Add<Bar>();
    // Set only after the Bar has been added, so Build must not rely on it; it is read when a tap
    // is logged.
    bar.screen = screen;
    return bar;
}

}  // namespace

void WalletBar::Build() {
    currencyBarItem = GetNode().Get<CurrencyBarItem>();
    Kit::MakeButton(GetNode()).clicked.Connect(*this, &WalletBar::OnClick);
}

void WalletBar::OnFirstFrame() {
    // Comes before listening, so that the first change counts up from the amount really held and
    // not from 0.
    currencyBarItem->SetResourceType(item_);
    EventSystemServiceStatic::AddListener(*this, GameConstant::BatchEventName::OnChangeItemValue, &WalletBar::OnChange);
}

void WalletBar::OnChange(ItemType type, int amount) {
    // The event's amount is only compared with 0. The figure shown is read from the save again, so
    // the save must be updated before the event is sent.
    if (type == item_ && amount != 0) currencyBarItem->UpdateValue(true);
}

void WalletBar::LogShopRedirect(std::string_view homePlacement, std::string_view levelPlacement) const {
    // The home screen may stand over a kept table, so the scene tells only where the home screen is down.
    switch (screen) {
        case WalletScreen::Home: return PopupAnalyticsService::LogShopRedirect(homePlacement);
        case WalletScreen::Level: return PopupAnalyticsService::LogShopRedirect(levelPlacement);
        case WalletScreen::Either:
            if (HomeScreenIsUp()) return PopupAnalyticsService::LogShopRedirect(homePlacement);
            return PopupAnalyticsService::LogShopRedirectByScreen(homePlacement, levelPlacement);
    }
}

void GoldBar::OnClick() {
    LogShopRedirect("coins_counter_home_screen", "coins_counter_level");
    PopupShop& shop = TopCanvas::Instance()->popupShop();
    // The flag is true from the first tap on, so the release is registered once and serves later
    // openings too. Without it, each tap would add another.
    if (!std::exchange(releasesTable_, true)) shop.OnHide(*this, [] { HoldTable(false); });
    shop.Show();
    HoldTable(true);
}

void AdsTicketBar::OnFirstFrame() {
    WalletBar::OnFirstFrame();
    // Decided once, on this frame; a later change in the answer does not bring the counter back or
    // hide it.
    GetNode().SetActive(AdHelper::CanShowAdsTicket());
}

void AdsTicketBar::OnClick() {
    LogShopRedirect("skip_tickets_counter_home_screen", "skip_tickets_counter_level");
    // Opens the shop at the largest ticket bundle. Unlike the gold counter, this leaves the table
    // unheld.
    TopCanvas::Instance()->popupShop().ShowTo(ShopPackId::huge_skip_bundle);
}

GoldBar& AddGoldBar(Node& parent, WalletScreen screen, Vec2 size) {
    return AddWalletBar<GoldBar>(parent, "GoldBar", "icons/gold", screen, size);
}

AdsTicketBar& AddAdsTicketBar(Node& parent, WalletScreen screen, Vec2 size) {
    return AddWalletBar<AdsTicketBar>(parent, "TicketBar", "icons/ticket", screen, size);
}

Node& AddWallet(Node& column, WalletScreen screen) {
    // The pivot is at the row's left, so the row grows to the right from its place as counters are
    // added.
    Node& row = Kit::AddRow(column, "Wallet", 8).SetPivot(Anchor::kLeft).Place({24, -72}, {}, Anchor::kTopLeft);
    AddGoldBar(row, screen);
    AddAdsTicketBar(row, screen);
    return row;
}

}  // namespace frellow
