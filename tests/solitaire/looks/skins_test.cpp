/*
 * Checks which pictures the table uses: table tops and card backs by level, the chosen set of
 * aces, and the faces in the small and the large atlas. SkinsTest works with the shipped pictures.
 * FaceAtlasTest points the assets folder at a temporary one and writes atlases there, so that each
 * test decides which names exist and can tell by its place which picture was taken.
 */
#include <fstream>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/run_local.h"
#include "engine/files/files.h"
#include "solitaire/looks/card_sprite_manager.h"
#include "solitaire/looks/skin_manager.h"
#include "tests/engine/support/engine_test.h"
#include "tests/solitaire/support/table_test.h"

namespace frellow::Solitaire {
namespace {

using SkinsTest = TableTest;

TEST_F(SkinsTest, EachNewLevelGetsAnUnusedTableTopAndABackThatShowsOnIt) {
    SkinManager& skins = *SkinManager::Instance();
    const std::size_t count = skins.backgroundDatas.size();
    std::set<const Texture*> tops;
    // Five full rounds of the table tops are played. Within a round of `count` levels no top may
    // come twice.
    for (std::size_t level = 1; level <= 5 * count; ++level) {
        PlayerSave().levelSaveData.highestLevel = static_cast<int>(level);
        skins.UpdateSkin();
        const Sprite top = skins.getCurrenBg();
        // The second update at the same level stands for a replay, so it must not move on to
        // another top.
        skins.UpdateSkin();
        EXPECT_TRUE(skins.getCurrenBg() == top) << "a replay keeps its table";

        // A table top names a card back that would not show well on it. The back in use must
        // differ from that one.
        const int clash = std::ranges::find(skins.backgroundDatas, top, &BackgroundData::bg)->avoidBackCardId.at(0);
        EXPECT_FALSE(skins.getCurrentBackCardSmall() == skins.backCardDatas.at(clash).smallCard);
        tops.insert(top.texture.get());
        if (level % count == 0) {
            // The exchange reads the finished round and empties the set for the next one. With
            // four tops, levels 1 to 4 must give four textures, and levels 5 to 8 four again.
            EXPECT_EQ(std::exchange(tops, {}).size(), count);
        }
    }
}

TEST_F(SkinsTest, TheChosenSetDressesTheAcesSuitBySuit) {
    // One picture for each suit is added in this order. The checks below take hearts from the
    // small faces and clubs from the large ones, so a picture given to the wrong suit would show.
    for (const char* suit : {"spades", "clubs", "diamonds", "hearts"}) {
        Host().aceSprites.push_back(Sprite::Named(std::string("aces/cat_") + suit));
    }
    PlayerSave().currentAceCard = AceCardType::Cat;
    CardSpriteManager::UpdateAceCard();
    EXPECT_TRUE(CardSpriteManager::GetCardSprite(ParseCard("Ah")) == Sprite::Named("aces/cat_hearts"));
    EXPECT_TRUE(CardSpriteManager::GetGrandelSprite(ParseCard("Ac")) == Sprite::Named("aces/cat_clubs"));
    // A ten keeps its own face, since the set dresses aces alone.
    EXPECT_TRUE(CardSpriteManager::GetCardSprite(ParseCard("Th")) == Sprite::Named("cards/10_hearts"));
}

TEST_F(SkinsTest, TheShippedAtlasesGiveEveryFaceInBothSizes) {
    std::vector<Sprite> small;
    std::vector<Sprite> large;
    for (const CardTpl card : FullDeck()) {
        SCOPED_TRACE(card.ToString());
        small.push_back(CardSpriteManager::GetCardSprite(card));
        large.push_back(CardSpriteManager::GetGrandelSprite(card));
        // An empty sprite ends the test here, before its size is read.
        ASSERT_TRUE(small.back() && large.back());
        EXPECT_EQ(small.back().size.x, 140);
        EXPECT_EQ(small.back().size.y, 200);
        EXPECT_EQ(large.back().size.x, 210);
        EXPECT_EQ(large.back().size.y, 300);
    }
    for (const std::vector<Sprite>* faces : {&small, &large}) {
        for (auto face = faces->begin(); face != faces->end(); ++face) {
            // Each face is compared with those after it, so a pair is looked at once: 52 * 51 / 2
            // = 1326 pairs for each size.
            EXPECT_EQ(std::count(face + 1, faces->end(), *face), 0) << "two cards share a face";
        }
    }
    EXPECT_EQ(Logged("has no face"), 0);
}

/// Atlases of faces whose pictures were named by hand, each 10 units to the right of the one before it.
class FaceAtlasTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::filesystem::create_directory(assets.Path() / "art");
        // The base class is set up first. The former folder is kept so that TearDown can put it
        // back before the base class is torn down.
        realAssets = std::exchange(RunLocal<Files::Folders>().assets, assets.Path());
    }

    void TearDown() override {
        RunLocal<Files::Folders>().assets = realAssets;
        EngineTest::TearDown();
    }

    void WriteAtlases(const std::vector<std::string>& names) {
        // The page is 1000 wide because PlaceOf multiplies the left texture coordinate by 1000. A
        // face at x = 20 has the coordinate 0.02 and comes back as 20; the added 0.5 rounds away
        // float error.
        nlohmann::json index{{"pages", {{{"file", "faces-0.pam"}, {"width", 1000}, {"height", 10}}}}};
        for (int x = 0; const std::string& name : names) {
            // A name's place is ten times its index in the list, whatever order the file has: JSON
            // objects are kept sorted by key.
            index["sprites"][name] = {{"page", 0}, {"x", x}, {"y", 0}, {"w", 10}, {"h", 10}, {"size", {10, 10}}};
            x += 10;
        }
        // Both atlases get the same index, so a card must have the same place in its small and its
        // large face.
        std::ofstream(assets.Path() / "art/cards.json") << index;
        std::ofstream(assets.Path() / "art/cards_large.json") << index;
    }

    /// Where the face stands in its atlas, or -1 for none.
    static int PlaceOf(const Sprite& face) { return face ? static_cast<int>(face.uv.min.x * 1000 + 0.5f) : -1; }

private:
    TemporaryFolder assets;
    Files::Path realAssets;
};

TEST_F(FaceAtlasTest, TakesEachFaceByItsRankAndSuitWordsAndPassesOverTheRest) {
    // The index lists them by name, so the upper-case "5_CLUBS" comes before "5_clubs", which replaces it.
    WriteAtlases({"10_HEARTS", "5_CLUBS", "5_clubs", "7_Diamonds", "A_hearts ", "Card_back", "J_Clubs(Clone)",
                  "K_spade ", "Q_Spade", "back", "14_spades", "0_hearts", "x_hearts", "3_stars"});
    // Case, spaces at the end, "(Clone)" and a missing plural s do not matter: "K_spade " at 70 is
    // the King of spades. An unknown suit word files "3_stars" under NONE, so the three of hearts
    // still has no face. The two of spades has no entry at all.
    const std::vector<std::pair<CardTpl, int>> faces{{{10, CardSuit::HEARTS}, 0},   {{5, CardSuit::CLUBS}, 20},
                                                     {{7, CardSuit::DIAMONDS}, 30}, {{kAce, CardSuit::HEARTS}, 40},
                                                     {{11, CardSuit::CLUBS}, 60},   {{kKing, CardSuit::SPADES}, 70},
                                                     {{12, CardSuit::SPADES}, 80},  {{3, CardSuit::NONE}, 130},
                                                     {{2, CardSuit::SPADES}, -1},   {{3, CardSuit::HEARTS}, -1}};
    // The atlases are read here, so they must have been written before.
    CardSpriteManager::LoadCard();
    for (const auto& [card, place] : faces) {
        SCOPED_TRACE(fmt::format("{} of {}", card.value, NameOf(card.suit)));
        EXPECT_EQ(PlaceOf(CardSpriteManager::GetCardSprite(card)), place);
        EXPECT_EQ(PlaceOf(CardSpriteManager::GetGrandelSprite(card)), place);
    }
}

TEST_F(FaceAtlasTest, PicturesFindTheFacesAsTheTableDoesAndAMissingFaceIsNamedOnce) {
    constexpr std::array<std::string_view, kKing> kRanks{"A", "2", "3",  "4", "5", "6", "7",
                                                         "8", "9", "10", "J", "Q", "K"};
    const CardTpl missing{7, CardSuit::HEARTS};
    std::vector<std::string> names;
    for (const CardTpl card : FullDeck()) {
        // The rank word is found by the distance from the ace: a ten has index 9, which is "10".
        // One card is left out, so 51 names are written.
        if (card != missing) names.push_back(fmt::format("{}_{}", kRanks.at(card.value - kAce), NameOf(card.suit)));
    }
    WriteAtlases(names);

    // The missing face is asked for nine times, six times in the small atlas and three times in
    // the large one. Still each atlas may report it just once.
    for (int look = 0; look < 3; ++look) {
        EXPECT_FALSE(CardSpriteManager::GetCardSprite(missing));
        EXPECT_FALSE(CardSpriteManager::GetGrandelSprite(missing));
        EXPECT_FALSE(CardSpriteManager::PictureNamed("cards/7_hearts"));
    }
    EXPECT_EQ(Logged(R"([CardSpriteManager] The atlas "cards" has no face for 7_hearts: those cards show blank.)"), 1);
    EXPECT_EQ(Logged(R"([CardSpriteManager] The atlas "cards_large" has no face for 7_hearts:)"), 1);
    // The short phrase counts reports about any card, so this shows that none of the other 51 was
    // reported.
    EXPECT_EQ(Logged("has no face"), 2);

    // The atlas names them in upper case, as in "K_HEARTS".
    EXPECT_EQ(PlaceOf(CardSpriteManager::PictureNamed("cards_large/K_hearts")),
              PlaceOf(CardSpriteManager::GetGrandelSprite({kKing, CardSuit::HEARTS})));
    EXPECT_NE(PlaceOf(CardSpriteManager::PictureNamed("cards/A_spades")), -1);
    // A picture asked for by name that has no face must not add a second kind of complaint.
    EXPECT_EQ(Logged("There is no sprite"), 0);
}

}  // namespace
}  // namespace frellow::Solitaire
