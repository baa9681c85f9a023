/*
 * Builds a card from two one-sided pictures placed back to back, and keeps its tie to a pile. That
 * tie has two parts, the home pile and whether the card is lifted out of it; changing piles
 * updates both, the scene parent and the game's list of lifted cards. A card without a home is a
 * hint's ghost, and several methods branch on that.
 */
#include "solitaire/cards/card.h"

#include "solitaire/cards/snap_manager.h"
#include "solitaire/cards/utils.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/looks/card_sprite_manager.h"
#include "solitaire/table_geometry.h"

namespace frellow::Solitaire {
namespace {

/// The coin stands whole in the strip that a covered card keeps in sight, and is as tall as that strip.
constexpr float kCoinSide = FACE_DOWN_Y_OFFSET;
// Centres the coin in the top strip. For a card 200 high with a strip of 40, y is 80, and the coin
// reaches from 60 to the top edge at 100.
constexpr Vec3 kCoinPosition{0, (kCardSize.y - FACE_DOWN_Y_OFFSET) / 2, -0.2f};
constexpr Vec2 kCoinSize{kCoinSide, kCoinSide};
constexpr Color kGhostGlow = Color::Hex(0xffd84a);

Image& AddSide(Node& card, std::string name, Sprite sprite) {
    Image& side = card.AddChild(std::move(name)).SetSize(kCardSize).Add<Image>(std::move(sprite));
    side.oneSided = true;
    return side;
}

}  // namespace

Node& AddCardPicture(Node& parent, Sprite sprite, Vec3 position) {
    return AddSide(parent, "Card picture", std::move(sprite)).GetNode().SetPosition(position);
}

Card& Card::Create(CardTpl face, SnapManager& pile) {
    Card& card = pile.GetNode().Spawn<Card>(face.NodeName(), face);
    card.SetParent(&pile);
    return card;
}

void Card::Build() {
    Node& node = GetNode().SetSize(kCardSize).SetTag(kCardTag);
    collider = node.Add<Collider>();
    backFace = AddSide(node, "Back", CardSpriteManager::backCardSprite());
    frontFace = AddSide(node, "Front", CardSpriteManager::GetCardSprite(face_));
    // Faces away from the back, so turning the card's node is enough to show one side and hide the
    // other.
    frontFace->GetNode().SetRotation({0, 180, 0});

    travelCoin = backFace->GetNode().AddChild("Coin").SetSize(kCoinSize).SetLocalPosition(kCoinPosition);
    travelCoin->SetActive(false).Add<Image>("table/travel_coin").oneSided = true;

    m_animator = node.Add<Animator>();
    AddFlipClips();
}

void Card::SetCardValue(CardTpl face) {
    face_ = face;
    frontFace->sprite = CardSpriteManager::GetCardSprite(face);
    GetNode().SetName(face.NodeName());
}

bool Card::IsStackable() const {
    return Pile() && Pile()->GetTopCard() == this;
}

SnapManager* Card::GetCurrentParent() const {
    return Pile() ? Pile() : Utils::GetNearestSnapManager(this);
}

void Card::SetParent(SnapManager* pile) {
    // A ghost already hangs in the air and has no home to refresh below.
    if (IsFakeCard() && !pile) return;

    GameManager& game = *GameManager::Instance();
    // Laying a card back in its own home skips this, so it keeps its place there instead of going
    // on top.
    if (pile && pile != home_) SetHome(*pile, {});
    isLifted_ = !pile;
    GetNode().SetParent(pile ? &pile->GetNode() : game.air.Get());
    // Runs after the lifted flag has changed, so that the layout counts or leaves out this card
    // correctly.
    home_->Refresh();

    // Erased first in either case, so a card lifted twice is listed once.
    std::erase(game.listCardNullParent, this);
    if (isLifted_) game.listCardNullParent.emplace_back(this);
}

void Card::SetHome(SnapManager& pile, std::optional<int> index) {
    // Leaving comes before entering, so a card readmitted to the same pile at another index is not
    // held twice.
    if (home_) home_->Release(*this);
    home_ = pile;
    pile.Admit(*this, index);
}

Card& Card::Clone() const {
    // Spawned straight into the air without `SetParent`, which leaves the home null and so marks
    // it as a ghost.
    Card& ghost = GameManager::Instance()->air->Spawn<Card>(GetNode().Name(), face_);
    ghost.currentState = currentState;
    ghost.UpdateRotation();
    ghost.GetNode().SetPosition(GetNode().Position());
    ghost.backFace->GetNode().SetActive(false);
    ghost.collider->SetEnabled(false);
    ghost.frontFace->GetNode()
        .Spawn<Image>("Glow", "table/card_glow", kGhostGlow)
        .GetNode()
        .SetLocalPosition({0, 0, 0.5f});
    return ghost;
}

void Card::SetTravelCoin(bool hasCoin) {
    // False does not take a coin away; it is simply ignored.
    if (!hasCoin || !IsFaceDown()) return;
    hasTravelCoin = true;
    travelCoin->SetActive(true);
}

}  // namespace frellow::Solitaire
