/*
 * Turns the state of a skin into what its tile shows and what a tap does. Load stores the state,
 * and OnClick reads it to show a toast, equip an owned skin or open the unlock popup. That popup
 * hands the currency back to Pay, and the reward from the ad helper ends in Choose, which tells
 * whoever set the callback.
 */
#include "economy/skins/theme_box.h"

#include "economy/catalogue/resource_controller.h"
#include "economy/skins/popup_unlock_skin.h"
#include "foundation/core/game_constant.h"
#include "foundation/locale/localization_helper.h"
#include "foundation/records/item_type.h"
#include "foundation/save/save_controller.h"
#include "services/ads/ad_helper.h"
#include "ui/kit/kit.h"
#include "ui/popups/top_canvas.h"

namespace frellow {

using Currency = PriceInfo::Currency;

void ThemeBox::Load(Sprite previewSprite, std::string id, ThemeType type, bool unlocked, bool isEquip,
                    bool isUnavailable) {
    themeId_ = std::move(id);
    themeType_ = type;
    unlocked_ = unlocked;
    isUnavailable_ = isUnavailable;
    GetNode().SetName(themeId_);

    icon_->sprite = std::move(previewSprite);
    icon_->color = isUnavailable ? kBlack : kWhite;
    for (Node* node : equippedObjects_) node->SetActive(isEquip);
    // An unlocked skin that can be had shows either this or the equipped marks; the price is for
    // one still to be unlocked.
    ownedObject_->SetActive(unlocked && !isEquip && !isUnavailable);
    unavailableObject_->SetActive(isUnavailable);

    shopBuyButton_->GetNode().SetActive(!unlocked && !isUnavailable);
    shopBuyButton_->Load({unlocked ? Currency::free : Currency::ads}, [this](PriceInfo) { OnClick(); });
}

void ThemeBox::OnClick() {
    TopCanvas& canvas = *TopCanvas::Instance();
    // Tested first, so a skin that is both unlocked and unavailable gets the toast.
    if (isUnavailable_) {
        canvas.ShowToast(LocalizationHelper::Get("play_more_to_unlock"));
    } else if (unlocked_) {
        Choose(Currency::free);
    } else if (const auto set = ParseEnum<AceCardType>(themeId_)) {
        canvas.popupUnlockSkin().Show({*set, Owned(*this, [this](Currency currency) { Pay(currency); })});
    }
}

void ThemeBox::Pay(Currency currency) {
    // Any currency but `ads` counts as a ticket, and without a ticket in the save the tap ends
    // here.
    const bool byTicket = currency != Currency::ads;
    if (byTicket && SaveController::Instance()->GetItem(ItemType::AdsTicket) < 1) return;
    const char* placement =
        themeType_ == ThemeType::Ace_Card ? GameConstant::TrackingKey::placement_unlock_ace_card : "";
    // A ticket is reported as `ads` too, because the callback only tells paid from free.
    AdHelper::ShowReward(Owned(*this, [this] { Choose(Currency::ads); }), placement, byTicket);
}

void ThemeBox::Choose(Currency currency) const {
    if (onClickUnlock_) onClickUnlock_(themeId_, themeType_, currency);
}

void ThemeBoxAceCard::Load(Sprite previewSprite, std::string id, ThemeType type, bool unlocked, bool isEquip,
                           bool isUnavailable) {
    // The id has to be parsed before it is moved into the base call.
    const AceCardType set = ParseEnum<AceCardType>(id).value_or(AceCardType::None);
    ThemeBox::Load(std::move(previewSprite), std::move(id), type, unlocked, isEquip, isUnavailable);

    aceCardPreview->Load(set, isUnavailable);

    const ResourceController& catalogue = *ResourceController::Instance();
    if (const auto* entry = catalogue.GetAceCardSpriteData(set)) Kit::SetText(*nameText_, entry->name);
    if (const auto level = catalogue.progressRewardData.LevelOf(set))
        Kit::SetText(*unavailableText_, Phrase("level_0", *level));
}

}  // namespace frellow
