/*
 * Lays out the buy popup and draws the picture of the current offer. Build connects the controls
 * to Pay and HideFromCloseButton, while ShowIcon runs again for each offer.
 */
#include <string_view>

#include "economy/boosters/popup_buy_booster.h"
#include "economy/payment/pay_buttons.h"
#include "solitaire/looks/card_sprite_manager.h"
#include "ui/kit/kit.h"

namespace frellow {
namespace {

/// Empty for a value that has no picture.
std::string_view SpriteOf(TypeSelect type) {
    switch (type) {
        case TypeSelect::BuyBoosterHint: return "icons/hint";
        case TypeSelect::BuyBoosterUndo: return "icons/undo";
        case TypeSelect::BuyBoosterShuffle: return "icons/shuffle";
        case TypeSelect::PullA: return "cards_large/A_spades";
        case TypeSelect::PullK: return "cards_large/K_hearts";
    }
    return {};
}

}  // namespace

void PopupBuyBooster::Build() {
    const Kit::Frame panel = BuildPanel({});
    // Replaces the close handler instead of adding one, so that closing runs through the offer's
    // onCloseWithOutBuy; otherwise a paused table would not resume.
    panel.close.clicked.Replace(*this, &PopupBuyBooster::HideFromCloseButton);
    textTitle_ = panel.title;
    iconContain_ = Kit::AddColumn(panel.body, "IconContain");
    textDescription_ = Kit::AddParagraph(panel.body, "Description", {});

    PayButtons& buttons = AddPayButtons(panel.body, "free", "use_ticket");
    buttons.ticketButton->Popup = *this;
    buttons.chosen.Connect(*this, &PopupBuyBooster::Pay);
}

void PopupBuyBooster::ShowIcon() {
    constexpr float kCardTilt = 6;
    // The popup is reused, and without this the pictures of earlier offers would pile up.
    iconContain_->DestroyChildren();
    const std::string_view sprite = SpriteOf(data_.typeSelect);
    if (sprite.empty()) return;

    Image& icon = Kit::AddHeroIcon(*iconContain_, {});
    // The offer's own icon wins over the picture of its kind.
    icon.sprite = data_.icon ? data_.icon : Solitaire::CardSpriteManager::PictureNamed(sprite);
    // Relies on the order of TypeSelect, where the cards come last. A booster value added after
    // PullA would be tilted too.
    if (data_.typeSelect >= TypeSelect::PullA) icon.GetNode().SetAngle(kCardTilt);
}

}  // namespace frellow
