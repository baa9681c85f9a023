/*
 * Keeps a few loose cards on the table and flips them on request. The first frame adds one more
 * card to the left of the front test card, and from then on a flip turns it along with the others.
 */
#include "debug/harness/game_manager_test.h"

#include "solitaire/game/game_manager.h"

namespace frellow::Solitaire {
namespace {

constexpr CardTpl kSpawnedFace{kAce, CardSuit::SPADES};
constexpr float kSpawnDepth = -1;

/// A card rises for its turn, and without a pile nothing else lays it down again.
void FlipInPlace(Card& card) {
    const Vec3 position = card.GetNode().Position();
    card.Flip(true);
    card.GetNode().SetPosition(position);
}

}  // namespace

Card& GameManagerTest::CreateLooseCard(CardTpl face, Vec3 position, Node& parent) {
    Card& card = parent.AddChild(face.NodeName()).SetPosition(position).Add<Card>(face);
    card.collider->SetEnabled(false);
    return card;
}

void GameManagerTest::OnFirstFrame() {
    // The list is filled from outside, so it may be empty or its front card not running; no extra
    // card is made then.
    if (testCards.empty() || !testCards.front() || !testCards.front()->IsRunning()) return;
    const float x = testCards.front()->GetNode().Position().x - kSpawnDistance;
    m_spawnedCardObj = CreateLooseCard(kSpawnedFace, {x, 0, kSpawnDepth}, GetNode());
    FlipInPlace(*m_spawnedCardObj);
}

void GameManagerTest::SimulateAutoWin(bool isOn) {
    Log::Info("Turning {} auto win state...", isOn ? "on" : "off");
    GameManager::Instance()->SetDoingAutoWin(isOn);
}

void GameManagerTest::FlipCardTest() {
    for (const Ref<Card>& card : testCards) FlipInPlace(*card);
    // Null until the first frame has made the card.
    if (m_spawnedCardObj) FlipInPlace(*m_spawnedCardObj);
}

}  // namespace frellow::Solitaire
