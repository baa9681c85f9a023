#include "solitaire/looks/card_sprite_manager.h"

#include <array>

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "foundation/save/save_controller.h"
#include "solitaire/host.h"
#include "solitaire/looks/skin_manager.h"

namespace frellow::Solitaire::CardSpriteManager {
namespace {

/// The 52 faces of one atlas, in which they are named as in "10_hearts" and "Q_spades".
class FaceMap {
public:
    explicit FaceMap(std::string_view atlas) {
        for (const CardTpl card : FullDeck()) {
            const std::string_view name = VALUE_REF[card.value];
            const std::string_view rank = card.value == 10 ? name : name.substr(0, 1);
            (*this)[card] = Sprite::Named(fmt::format("{}/{}_{}", atlas, rank, Strings::ToLower(NameOf(card.suit))));
        }
    }

    Sprite& operator[](CardTpl card) { return faces_.at(static_cast<int>(card.suit)).at(card.value - kAce); }

private:
    std::array<std::array<Sprite, kKing>, kSuitCount> faces_;
};

struct Faces {
    FaceMap m_grandelSpritesMap{"cards_large"};
    FaceMap m_cardSpritesMap{"cards"};
};

}  // namespace

void LoadCard() {
    RunLocal<Faces>();
}

Sprite GetCardSprite(CardTpl card) {
    return RunLocal<Faces>().m_cardSpritesMap[card];
}

Sprite GetGrandelSprite(CardTpl card) {
    return RunLocal<Faces>().m_grandelSpritesMap[card];
}

Sprite GetRandomSprite() {
    RandomSource& random = CosmeticRandom();
    return GetCardSprite({random.Range(kAce, kKing + 1), static_cast<CardSuit>(random.Range(0, kSuitCount))});
}

Sprite backCardSprite() {
    return SkinManager::Instance()->getCurrentBackCardSmall();
}

void UpdateAceCard() {
    const AceCardType set = PlayerSave().currentAceCard;
    const std::vector<Sprite> aceCardSprites =
        set == AceCardType::None ? std::vector<Sprite>() : Use<TableHost>().AceSprites(set);
    if (aceCardSprites.size() < kSuitCount) return;

    Faces& faces = RunLocal<Faces>();
    for (int suit = 0; suit < kSuitCount; ++suit) {
        const CardTpl ace{kAce, static_cast<CardSuit>(suit)};
        faces.m_grandelSpritesMap[ace] = faces.m_cardSpritesMap[ace] = aceCardSprites[kSuitCount - 1 - suit];
    }
}

}  // namespace frellow::Solitaire::CardSpriteManager
