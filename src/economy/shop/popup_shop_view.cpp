/*
 * Lays out the shop's page: the wallet, the list headed by the free gold row, and a note at the
 * bottom when the store charges no money.
 */
#include "economy/counters/wallet_bars.h"
#include "economy/shop/popup_shop.h"
#include "economy/shop/shop_free_gold_row.h"
#include "economy/shop/shop_row_item_ui.h"
#include "engine/core/run_local.h"
#include "platform/store/store.h"
#include "ui/kit/kit.h"

namespace frellow {

void PopupShop::Build() {
    constexpr float kNoteHeight = 76;
    const Kit::Frame page = BuildPage("shop");
    AddWallet(*page.body.Parent(), WalletScreen::Either);

    shopTabController = page.body.Spawn<OfferShopTabController>("Packs");
    // PopupShop::Show adds the packs to this same content later, so this row stays above them.
    shopTabController->scrollRect->Content().Spawn<ShopFreeGoldRow>("FreeGoldRow");

    if (Use<Store>().ChargesMoney()) return;
    // The list gives up the strip that the note fills.
    shopTabController->GetNode().Stretch({.bottom = kNoteHeight});
    Label& note = Kit::AddLabel(page.body, "StoreNote", "store_is_free", Styles::kDetail.Sized(32).Colored(kWhite));
    note.GetNode().Place({0, kNoteHeight / 2}, {kShopRowSize.x, kNoteHeight}, Anchor::kBottom);
}

}  // namespace frellow
