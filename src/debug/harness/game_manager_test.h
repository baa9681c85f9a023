#pragma once

#include "solitaire/cards/card.h"
#include "solitaire/table_geometry.h"

namespace frellow::Solitaire {

/// Tries out loose cards in the harness scene. It needs a table that has been built, but no deal.
class GameManagerTest final : public Component {
public:
    /// How far to the left of the first test card the spawned one lies: a card's width and a gap, so that it hides
    /// none of them.
    static constexpr float kSpawnDistance = kCardSize.x + 10;

    /// A face-down card that belongs to no pile and takes no touch.
    static Card& CreateLooseCard(CardTpl face, Vec3 position, Node& parent);

    void SimulateAutoWin(bool isOn);
    void FlipCardTest();

    CardSet testCards;

private:
    void OnFirstFrame() override;

    Ref<Card> m_spawnedCardObj;
};

}  // namespace frellow::Solitaire
