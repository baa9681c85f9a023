#include "solitaire/looks/card_sprite_manager.h"

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "foundation/save/save_controller.h"
#include "solitaire/host.h"
#include "solitaire/looks/skin_manager.h"

namespace frellow::Solitaire::CardSpriteManager {
namespace {

constexpr std::string_view kSmallAtlas = "cards";
constexpr std::string_view kLargeAtlas = "cards_large";

/// 0 for a word that names no rank, such as "Card".
int RankOf(std::string_view word) {
    if (word == "A") return kAce;
    if (word == "J") return 11;
    if (word == "Q") return 12;
    if (word == "K") return kKing;
    return Strings::ParseInt(word).value_or(0);
}

/// A picture's rank, 0 for one that is no face, and its suit, NONE for a word that names none of the four.
std::pair<int, CardSuit> ParseFace(std::string_view name) {
    const std::vector<std::string> words = Strings::Split(Strings::ReplaceAll(name, "(Clone)", ""), '_');
    const int rank = words.empty() ? 0 : RankOf(words[0]);
    const std::string suitWord = words.size() > 1 ? Strings::ToUpper(words[1]) : "";
    if (suitWord == "HEARTS" || suitWord == "HEARTS ") return {rank, CardSuit::HEARTS};
    if (suitWord == "DIAMONDS") return {rank, CardSuit::DIAMONDS};
    if (suitWord == "CLUBS") return {rank, CardSuit::CLUBS};
    if (suitWord == "SPADES" || suitWord == "SPADE" || suitWord == "SPADE ") return {rank, CardSuit::SPADES};
    return {rank, CardSuit::NONE};
}

/// As the atlases name it, "A_hearts".
std::string FaceName(CardTpl card) {
    static constexpr std::array<std::string_view, kKing> kRanks{"A", "2", "3",  "4", "5", "6", "7",
                                                                "8", "9", "10", "J", "Q", "K"};
    return fmt::format("{}_{}", kRanks.at(card.value - kAce), Strings::ToLower(NameOf(card.suit)));
}

/// The faces of one atlas, whose pictures are named by rank and suit, as in "10_hearts" or "Q_SPADE". The rank is A, 2
/// to 10, J, Q or K, and the suit is read in any case. A copy's "(Clone)" is no part of the name, and of two pictures
/// of one card the later counts. A face that the atlas lacks is empty, and one warning names all that it lacks.
class FaceMap {
public:
    explicit FaceMap(std::string_view atlas) {
        for (const auto& [name, sprite] : Sprite::AllIn(atlas)) {
            const auto [rank, suit] = ParseFace(name);
            if (rank >= kAce && rank <= kKing) faces_[suit][rank - kAce] = sprite;
        }
        std::vector<std::string> missing;
        for (const CardTpl card : FullDeck()) {
            if (!(*this)[card]) missing.push_back(FaceName(card));
        }
        if (!missing.empty()) {
            Log::Warning("[CardSpriteManager] The atlas \"{}\" has no face for {}: those cards show blank.", atlas,
                         Strings::Join(missing, ", "));
        }
    }

    Sprite& operator[](CardTpl card) { return faces_[card.suit].at(card.value - kAce); }

private:
    std::map<CardSuit, std::array<Sprite, kKing>> faces_;
};

struct Faces {
    /// As the atlases have them.
    FaceMap largeAtlas{kLargeAtlas};
    FaceMap smallAtlas{kSmallAtlas};
    /// With the player's Aces.
    FaceMap m_grandelSpritesMap = largeAtlas;
    FaceMap m_cardSpritesMap = smallAtlas;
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

Sprite PictureNamed(std::string_view name) {
    const std::size_t slash = name.find('/');
    const std::string_view atlas = name.substr(0, slash);
    if (slash != std::string_view::npos && (atlas == kSmallAtlas || atlas == kLargeAtlas)) {
        const auto [rank, suit] = ParseFace(name.substr(slash + 1));
        if (const CardTpl card{rank, suit}; card.IsValid()) {
            Faces& faces = RunLocal<Faces>();
            return (atlas == kLargeAtlas ? faces.largeAtlas : faces.smallAtlas)[card];
        }
    }
    return Sprite::Named(name);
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
