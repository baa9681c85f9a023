/*
 * Lays out the pack popup with blank texts and an empty icon column, and keeps the references
 * through which each showing fills them.
 */
#include "economy/packs/popup_offer_pack.h"
#include "ui/kit/kit.h"

namespace frellow {

void PopupOfferPack::Build() {
    const Kit::Frame panel = BuildPanel({});
    textTitle_ = panel.title;
    iconContain_ = Kit::AddColumn(panel.body, "IconContain");
    textDescription_ = Kit::AddParagraph(panel.body, "Description", {});

    Button& buy = Kit::AddButton(panel.body, "Buy", {});
    buy.clicked.Connect(*this, &PopupOfferPack::Buy);
    textPrice_ = Kit::LabelOf(buy);
}

}  // namespace frellow
