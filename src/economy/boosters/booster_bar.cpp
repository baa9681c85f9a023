/*
 * Assembles the booster bar from its backdrop up and wires its parts into the game manager, which
 * is given the buttons, pulses and animator as references to keep. The row is filled from restart
 * through undo, redo and hint to shuffle. The main shuffle button must exist before the notice is
 * filled, because the notice's signal is connected to it. The coin burst goes to the HUD and the
 * tutorial to a canvas of its own, so neither is a child of the bar.
 */
#include "economy/boosters/booster_bar.h"

#include "economy/boosters/booster_button.h"
#include "economy/boosters/popup_tutorial_stuck.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "foundation/records/item_type.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/hints/hint_notify.h"
#include "ui/common/button_pulse.h"
#include "ui/kit/kit.h"
#include "ui/popups/base_popup.h"

namespace frellow {
namespace {

using Corvane::Common::ButtonPulse;

constexpr float kButtonGap = 65;
/// Leaves room for the captions.
constexpr float kButtonLift = 22;
constexpr Color kBarColor = Palette::kShade.WithAlpha(0.45f);

// Marks the booster as kept by the table and gives back its plain button, which is what the
// manager's fields take.
Button& HandToTable(BoosterButton& booster) {
    booster.isKeptByTable = true;
    return *booster.buttonComponent;
}

ButtonPulse& AddPulse(const BoosterButton& booster) {
    constexpr float kSwollenScale = 1.12f;
    auto& pulse = booster.GetNode().Add<ButtonPulse>();
    // The pulse does not start by itself; it is handed to the game manager along with its button.
    pulse.autoStart = false;
    pulse.endValue = kSwollenScale;
    return pulse;
}

/// Swells and shrinks the restart button for as long as its bool "WinningState" is on.
Animator& AddResetPulse(const BoosterButton& restart) {
    constexpr float kSwollenScale = 1.12f;
    constexpr float kPulseSeconds = 0.8f;
    Node& node = restart.GetNode();
    auto& animator = node.Add<Animator>();
    // The scale goes from 1 to 1.12 at 0.4 seconds and back to 1 at 0.8, so the clip ends as it
    // began and repeats without a jump.
    animator.AddClip("Pulse", Clip(kPulseSeconds, true)
                                  .Scale(node, {{0, Vec3(1)},
                                                {kPulseSeconds / 2, Vec3(kSwollenScale), InOutQuad},
                                                {kPulseSeconds, Vec3(1), InOutQuad}}));
    // Puts the scale back to 1. Without it, a pulse broken off halfway would leave the button
    // swollen.
    animator.AddClip("Rest", Clip().Scale(node, {{0, Vec3(1)}}));
    animator.AddBool("WinningState", "Pulse", "Rest");
    return animator;
}

void FillNotice(Solitaire::HintNotify& notice, BoosterButton& mainShuffle) {
    BoosterButton& shuffle = AddBoosterButton(*notice.shuffleButton, BoosterType::Shuffle, false);
    // Tells this button from the bar's own shuffle button, which has the same booster type.
    shuffle.GetNode().SetName("NoticeShuffle");
    shuffle.onUse.Connect(notice, &Solitaire::HintNotify::Hide);
    shuffle.onBuy.Connect(notice, &Solitaire::HintNotify::OnBuyMore);
    // Joins the two shuffle buttons: when the notice reports that more were bought, the one in the
    // bar plays its effect.
    notice.boughtMore.Connect(mainShuffle, &BoosterButton::DoJellyEffect);
}

}  // namespace

Node& AddBoosterBar(const Solitaire::TableScene& table) {
    const Assembly assembly;
    Node& bar = table.bars.AddChild("BoosterBar").SetAnchors(Anchor::kBottomLeft, Anchor::kBottomRight);
    bar.SetPivot(Anchor::kBottom).SetSizeDelta({0, kBoosterBarHeight}).Add<KeepClear>();
    // It reaches down behind whatever lifts the bar.
    Node& backdrop = Kit::AddBackdrop(bar, kBarColor).GetNode().Stretch({.bottom = -Canvas::kReferenceSize.y});

    Node& row = Kit::AddRow(bar, "Boosters", kButtonGap).SetOffset({0, kButtonLift});
    BoosterButton& restart = AddBoosterButton(row, BoosterType::Restart);
    restart.onlyShowRemain = true;

    Solitaire::GameManager& game = table.game;
    game.bottomBar = bar;
    game.bottomBar_FullWidth = backdrop;
    // For restart the manager gets the animator and not the button, so this one does not pass
    // through HandToTable.
    game.btnConfirmReset = AddResetPulse(restart);
    game.btnUndo = HandToTable(AddBoosterButton(row, BoosterType::Undo));
    game.btnRedo = HandToTable(AddBoosterButton(row, BoosterType::Redo));

    BoosterButton& hint = AddBoosterButton(row, BoosterType::Hint);
    game.btnHint = HandToTable(hint);
    game.btnHintPulse = AddPulse(hint);

    BoosterButton& shuffle = AddBoosterButton(row, BoosterType::Shuffle);
    game.btnShuffle = HandToTable(shuffle);
    game.btnShufflePulse = AddPulse(shuffle);
    FillNotice(table.hintNotify, shuffle);

    game.goldParticleImage = Kit::AddCoinBurst(table.hud);
    SpawnPopup<PopupTutorialStuck>(table.root.Spawn<Canvas>("Stuck tutorial", CanvasOrder::kTablePopups).GetNode());
    return bar;
}

}  // namespace frellow
