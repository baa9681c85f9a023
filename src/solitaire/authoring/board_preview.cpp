/*
 * Draws a board by giving each pile's cards to the anchor with the same index. Build makes the
 * anchors and LoadUIFromData fills them, as often as needed. Card pictures are recycled through
 * one pool shared by all piles, so a new one is spawned only when the pool is empty.
 */
#include "solitaire/authoring/board_preview.h"

#include "solitaire/looks/card_sprite_manager.h"

namespace frellow::Solitaire {

void CardUI::Build() {
    sprite = GetNode().SetSize(kCardSize).Add<Image>();
}

void CardUI::Load(const CardData& card) {
    cardData = card;
    UpdateSprite();
    GetNode().SetName(card.NodeName());
}

// Call it after changing `cardData` directly; Load does so itself.
void CardUI::UpdateSprite() {
    sprite->sprite =
        cardData.IsFaceDown() ? CardSpriteManager::backCardSprite() : CardSpriteManager::GetCardSprite(cardData);
}

void BoardPreview::Build() {
    const auto addAnchor = [](Node& holder, const SnapData& pile) -> Node& {
        return holder.AddChild(std::string(NameOf(pile.belongingSection))).SetLocalPosition(pile.anchor);
    };
    // A default board is made only for the anchors and section names of its piles.
    const GameData board;
    tableausHolder = GetNode().AddChild("Tableau");
    foudationsHolder = GetNode().AddChild("Foundations");
    for (const SnapData& column : board.tableaus) addAnchor(*tableausHolder, column);
    for (const SnapData& foundation : board.foudations) addAnchor(*foudationsHolder, foundation);
    stock = addAnchor(GetNode(), board.stock);
    talon = addAnchor(GetNode(), board.talon);
    FindTableau();
    FindFoudation();
}

// The order of the children decides which column each anchor shows, so it has to match the order
// of the columns in the board data.
void BoardPreview::FindTableau() {
    tableaus.assign(tableausHolder->Children().begin(), tableausHolder->Children().end());
}

void BoardPreview::FindFoudation() {
    foudations.assign(foudationsHolder->Children().begin(), foudationsHolder->Children().end());
}

void BoardPreview::LoadUIFromData(const GameData& board) {
    for (int index = 0; index < kColumnCount; ++index) Show(board.tableaus[index], *tableaus.at(index));
    Show(board.stock, *stock);
    Show(board.talon, *talon);
    for (int index = 0; index < kFoundationCount; ++index) Show(board.foudations[index], *foudations.at(index));
}

// Clears the pile before filling it, so its own pictures can be used again at once. Going from
// five cards to three leaves two in the pool for the piles that follow.
void BoardPreview::Show(const SnapData& pile, Node& holder) {
    DespawnAllCard(holder);
    for (const CardData& card : pile.cards) InstantiateCard(card, holder);
}

void BoardPreview::DespawnAllCard(const Node& holder) {
    for (CardUI* picture : holder.GetAllInChildren<CardUI>()) {
        // Leaves the holder as well as being hidden, so that the next clearing of this pile cannot
        // put the same picture into the pool twice.
        picture->GetNode().SetActive(false).SetParent(&GetNode());
        pool.emplace_back(picture);
    }
}

void BoardPreview::InstantiateCard(const CardData& card, Node& holder) {
    if (pool.empty()) pool.emplace_back(holder.Spawn<CardUI>("Card"));
    CardUI& picture = *pool.front();
    pool.erase(pool.begin());
    picture.Load(card);
    // A pooled picture is hidden and still has its old parent and place, so all three are set
    // again.
    picture.GetNode().SetActive(true).SetParent(&holder).SetLocalPosition({});
}

}  // namespace frellow::Solitaire
