#pragma once

#include <vector>

#include "engine/graphics/image.h"
#include "solitaire/hints/game_data.h"

namespace frellow::Solitaire {

/// The picture of one card of a board copy.
class CardUI final : public Component {
public:
    /// Also names its node after the card.
    void Load(const CardData& card);
    void UpdateSprite();

    CardData cardData;
    Ref<Image> sprite;

private:
    void Build() override;
};

/// Shows a board copy, such as the level generator's, on thirteen anchors that lie where the table has its piles.
class BoardPreview final : public Component {
public:
    void LoadUIFromData(const GameData& board);

    /// Fill the lists of anchors from their holders.
    void FindTableau();
    void FindFoudation();

    Ref<Node> tableausHolder;
    Ref<Node> foudationsHolder;
    std::vector<Ref<Node>> tableaus;
    std::vector<Ref<Node>> foudations;
    Ref<Node> stock;
    Ref<Node> talon;

private:
    void Build() override;

    void Show(const SnapData& pile, Node& holder);
    void DespawnAllCard(const Node& holder);
    void InstantiateCard(const CardData& card, Node& holder);

    /// The hidden pictures, kept for the next board.
    std::vector<Ref<CardUI>> pool;
};

}  // namespace frellow::Solitaire
