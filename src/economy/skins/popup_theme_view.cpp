/*
 * Lays out the picker: the wallet, and a scrolling grid of tile-sized cells that AddTiles fills
 * later.
 */
#include "economy/counters/wallet_bars.h"
#include "economy/skins/popup_theme.h"
#include "ui/kit/kit.h"

namespace frellow {

void PopupTheme::Build() {
    const Kit::Frame page = BuildPage("ace_cards");
    AddWallet(*page.body.Parent(), WalletScreen::Either);
    aceCardHolder_ = Kit::AddGrid(Kit::AddScrollColumn(page.body, "List").Content(), "Sets", 2, ThemeBox::kSize);
}

}  // namespace frellow
