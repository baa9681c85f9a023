/*
 * Fills the picker with one tile for each set in the catalogue and keeps the tiles in step with
 * the save. The tiles are made once, on the first showing; after that Reload rewrites their
 * content in place. A chosen tile reports back to Choose, which stores the choice and reloads.
 */
#include "economy/skins/popup_theme.h"

#include <algorithm>

#include "economy/catalogue/catalogue.h"
#include "economy/catalogue/resource_controller.h"
#include "economy/rewards/popup_receive_reward.h"
#include "foundation/core/event_bus.h"
#include "foundation/core/game_constant.h"
#include "foundation/records/item_type.h"
#include "foundation/records/price_info.h"
#include "foundation/records/reward_item_data.h"
#include "foundation/save/save_controller.h"
#include "ui/popups/top_canvas.h"

namespace frellow {

void PopupTheme::OnCreate() {
    EventSystemServiceStatic::AddListener(*this, GameConstant::BatchEventName::OnPurchaseIap,
                                          [this](const std::string&) { Reload(); });
}

void PopupTheme::Show() {
    BasePopup::Show();
    // A second call would add the tiles again.
    if (cacheBox_.empty()) AddTiles();
    Reload();
}

void PopupTheme::AddTiles() {
    const ResourceController& catalogue = *ResourceController::Instance();
    for (const AceCardRewardItemSpriteData& set : catalogue.aceCardRewardItemSpriteDatas) {
        ThemeBox& tile = aceCardHolder_->Spawn<ThemeBoxAceCard>("Tile");
        tile.SetUnlockCallback([this](std::string id, ThemeType type, PriceInfo::Currency) { Choose(id, type); });
        cacheBox_.emplace_back(tile);
        // The tiles are blank until Reload pairs them with this list by index, so only the list
        // needs sorting. With levels 20, none and 10 in the catalogue, the tiles show none, 10 and
        // 20.
        displayOrder_.push_back(set.cardType);
    }
    // Sets without a level come first.
    std::ranges::stable_sort(displayOrder_, {},
                             [&](AceCardType set) { return catalogue.progressRewardData.LevelOf(set); });
}

void PopupTheme::Reload() {
    const ResourceController& catalogue = *ResourceController::Instance();
    for (std::size_t index = 0; index < cacheBox_.size(); ++index) {
        const AceCardType set = displayOrder_[index];
        const std::string id = NameOf(set);
        cacheBox_[index]->Load(catalogue.GetAceCardSpriteData(set)->icon, id, ThemeType::Ace_Card,
                               SaveController::Instance()->IsUnlockTheme(id, ThemeType::Ace_Card),
                               set == PlayerSave().currentAceCard,
                               !catalogue.progressRewardData.IsAceCardAvailable(set));
    }
}

void PopupTheme::Choose(const std::string& id, ThemeType type) {
    SaveController& saves = *SaveController::Instance();
    // This has to be read before UnlockTheme, after which a new set would look like an old one and
    // the reward popup would not come.
    const bool isNew = !saves.IsUnlockTheme(id, type);
    saves.UnlockTheme(id, type);
    saves.SetCurrentTheme(id, type);
    Reload();
    if (isNew && type == ThemeType::Ace_Card) {
        TopCanvas::Instance()->popupReceiveReward().Show(RewardItemData{ItemType::Ace_Card, 1, id});
    }
}

}  // namespace frellow
