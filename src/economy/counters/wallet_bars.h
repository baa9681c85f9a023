#pragma once

#include <string_view>

#include "economy/counters/currency_bar_item.h"
#include "foundation/records/item_type.h"
#include "ui/kit/kit.h"

namespace frellow {

/// The screen that a counter stands on, which names its taps in the analytics.
enum class WalletScreen {
    Home,
    Level,
    /// A page that opens over either: the home screen tells which, when it is up.
    Either,
};

/// A counter that follows one item from its first frame on, and opens the shop when tapped.
class WalletBar : public Component {
public:
    Ref<CurrencyBarItem> currencyBarItem;
    WalletScreen screen = WalletScreen::Either;

protected:
    explicit WalletBar(ItemType item) : item_(item) {}

    void Build() override;
    void OnFirstFrame() override;
    virtual void OnClick() = 0;
    /// Tells the analytics that a tap leads to the shop, under the placement of this counter's screen.
    void LogShopRedirect(std::string_view homePlacement, std::string_view levelPlacement) const;

private:
    void OnChange(ItemType type, int amount);

    ItemType item_;
};

/// The gold counter. It holds the card table still while its shop is open.
class GoldBar final : public WalletBar {
public:
    GoldBar() : WalletBar(ItemType::Gold) {}

    /// Where coins fly to.
    Node& iconTransform() const { return currencyBarItem->icon->GetNode(); }

private:
    void OnClick() override;

    bool releasesTable_ = false;
};

/// The ticket counter. It hides on its first frame when the player is not offered tickets yet.
class AdsTicketBar final : public WalletBar {
public:
    AdsTicketBar() : WalletBar(ItemType::AdsTicket) {}

private:
    void OnFirstFrame() override;
    void OnClick() override;
};

/// Finished counters, named "GoldBar" and "TicketBar".
GoldBar& AddGoldBar(Node& parent, WalletScreen screen, Vec2 size = Kit::kCounterSize);
AdsTicketBar& AddAdsTicketBar(Node& parent, WalletScreen screen, Vec2 size = Kit::kCounterSize);

/// Both in a row at the top left of a screen column. Gives the row.
Node& AddWallet(Node& column, WalletScreen screen);

}  // namespace frellow
