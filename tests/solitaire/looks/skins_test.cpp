#include <set>

#include "solitaire/looks/card_sprite_manager.h"
#include "solitaire/looks/skin_manager.h"
#include "tests/solitaire/support/table_test.h"

namespace frellow::Solitaire {
namespace {

using SkinsTest = TableTest;

TEST_F(SkinsTest, EachNewLevelGetsAnUnusedTableTopAndABackThatShowsOnIt) {
    SkinManager& skins = *SkinManager::Instance();
    const std::size_t count = skins.backgroundDatas.size();
    std::set<const Texture*> tops;
    for (std::size_t level = 1; level <= 5 * count; ++level) {
        PlayerSave().levelSaveData.highestLevel = static_cast<int>(level);
        skins.UpdateSkin();
        const Sprite top = skins.getCurrenBg();
        skins.UpdateSkin();
        EXPECT_TRUE(skins.getCurrenBg() == top) << "a replay keeps its table";

        const int clash = std::ranges::find(skins.backgroundDatas, top, &BackgroundData::bg)->avoidBackCardId.at(0);
        EXPECT_FALSE(skins.getCurrentBackCardSmall() == skins.backCardDatas.at(clash).smallCard);
        tops.insert(top.texture.get());
        if (level % count == 0) {
            EXPECT_EQ(std::exchange(tops, {}).size(), count);
        }
    }
}

TEST_F(SkinsTest, TheChosenSetDressesTheAcesSuitBySuit) {
    for (const char* suit : {"spades", "clubs", "diamonds", "hearts"}) {
        Host().aceSprites.push_back(Sprite::Named(std::string("aces/cat_") + suit));
    }
    PlayerSave().currentAceCard = AceCardType::Cat;
    CardSpriteManager::UpdateAceCard();
    EXPECT_TRUE(CardSpriteManager::GetCardSprite(ParseCard("Ah")) == Sprite::Named("aces/cat_hearts"));
    EXPECT_TRUE(CardSpriteManager::GetGrandelSprite(ParseCard("Ac")) == Sprite::Named("aces/cat_clubs"));
    EXPECT_TRUE(CardSpriteManager::GetCardSprite(ParseCard("Th")) == Sprite::Named("cards/10_hearts"));
}

}  // namespace
}  // namespace frellow::Solitaire
