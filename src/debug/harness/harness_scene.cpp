/*
 * Builds a scene for trying out cards without a game: the usual table with its game switched off,
 * a row of loose cards, a swinging fan and a column of buttons. The buttons are connected to the
 * two components that AddTestCards and AddFan return, so both exist before AddControls runs.
 */
#include "debug/harness/harness_scene.h"

#include "debug/cheats/cheat_level.h"
#include "debug/harness/game_manager_test.h"
#include "debug/harness/test.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/looks/card_sprite_manager.h"
#include "solitaire/table_geometry.h"
#include "solitaire/table_scene.h"
#include "ui/kit/kit.h"

namespace frellow {
namespace {

using namespace Solitaire;

constexpr CardTpl kTestFaces[] = {{7, CardSuit::DIAMONDS}, {11, CardSuit::CLUBS}, {kKing, CardSuit::HEARTS}};

GameManagerTest& AddTestCards(Node& table) {
    // The spawned card begins the row.
    constexpr float kSpacing = GameManagerTest::kSpawnDistance;
    // With spacing S the test cards lie at -S/2, S/2 and 3S/2, and the spawned one at -3S/2, which
    // centres the four on the table.
    constexpr float kFirstX = -kSpacing / 2;

    GameManagerTest& harness = table.Spawn<GameManagerTest>("Harness");
    float x = kFirstX;
    for (const CardTpl face : kTestFaces) {
        // The front entry decides where the spawned card goes, so the leftmost card is added
        // first.
        harness.testCards.emplace_back(GameManagerTest::CreateLooseCard(face, {x, 0, 0}, harness.GetNode()));
        x += kSpacing;
    }
    return harness;
}

/// A hand of cards that opens and closes, each on a bone that hangs from the one before.
Test& AddFan(Node& parent) {
    constexpr float kSeconds = 2;
    constexpr float kSpread = -24;

    // Angles add up along the chain, starting from the fan's own 24. Open, the bones' 0, -24, -24
    // point the cards at 24, 0 and -24; closed, -24, 0, 0 brings the three to 0, one over another.
    Node& fan = parent.AddChild("Fan").Place({0, -390}, {}, Anchor::kTop).SetAngle(-kSpread);
    Clip clip(kSeconds, true);
    Node* bone = &fan;
    for (const CardTpl face : kTestFaces) {
        const bool isFirst = bone == &fan;
        bone = &bone->AddChild("Bone");
        bone->AddChild("Card").Place({0, 120}, kCardSize).Add<Image>(CardSpriteManager::GetCardSprite(face));
        const float closed = isFirst ? kSpread : 0;
        const float open = isFirst ? 0 : kSpread;
        bone->SetAngle(open);
        // Starts and ends at the open angle, so the loop has no jump.
        clip.Angle(*bone, {{0, open}, {kSeconds / 2, closed, InOutQuad}, {kSeconds, open, InOutQuad}});
    }
    // Animator and Test go on one node, because Play sets its trigger on the animator of its own
    // node.
    fan.Add<Animator>().AddClip(Test::kClip, std::move(clip));
    return fan.Add<Test>();
}

void AddControls(Node& column, GameManagerTest& harness, Test& animation) {
    Node& controls = Kit::AddColumn(column, "Controls", 40).SetOffset({0, -460});
    Node& buttons = Kit::AddRow(controls, "Buttons");
    Kit::AddButton(buttons, "FlipCardTest", Phrase::Fixed("Flip cards"), {.size = Metrics::kHalfButton})
        .clicked.Connect(harness, &GameManagerTest::FlipCardTest);
    Kit::AddButton(buttons, "Animate", Phrase::Fixed("Animate"), {.size = Metrics::kHalfButton})
        .clicked.Connect(animation, &Test::Play);

    Node& row = Kit::AddSettingRow(controls, "Auto win", {}, Phrase::Fixed("Simulate auto win"));
    Toggle& autoWin = Kit::AddCheckBox(row, "SimulateAutoWin");
    Kit::PlaceInRow(autoWin.GetNode());
    autoWin.changed.Connect(harness, &GameManagerTest::SimulateAutoWin);

    Kit::AddSpace(controls, "Level jump", {Metrics::kContentWidth, Metrics::kTapSize}).Add<CheatLevel>();
}

}  // namespace

void BuildHarnessScene() {
    const TableScene table = BuildTable();
    // Switched off so that the table stays without a deal.
    table.game.SetEnabled(false);
    table.hud.SetActive(false);

    Node& column = Kit::AddScreenColumn(Kit::CreateCanvas("Harness controls", CanvasOrder::kHud));
    Kit::AddLabel(column, "Title", Phrase::Fixed("Card harness"), Styles::kLightHeading)
        .GetNode()
        .Place({0, -80}, {Metrics::kContentWidth, 80}, Anchor::kTop);
    AddControls(column, AddTestCards(table.root), AddFan(column));
}

}  // namespace frellow
