/*
 * Plays a card's movements in place: turning over, growing under a touch or at a win, and shaking
 * after a wrong move. An animated Flip changes the state at once, detaches the card and triggers a
 * clip; the clip's closing event runs CardAnimationCompleteEvent, which puts the card back in its
 * home pile. Scaling goes through one tween and one waiting routine, which StopScaling ends
 * together before another scaling starts.
 */
#include <cmath>

#include "solitaire/animations/effect_manager.h"
#include "solitaire/cards/card.h"
#include "solitaire/cards/snap_manager.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/settings/settings_manager.h"
#include "solitaire/table_geometry.h"

namespace frellow::Solitaire {
namespace {

constexpr char kFlipFaceUp[] = "FlipFaceUp";
constexpr char kFlipFaceDown[] = "FlipFaceDown";
constexpr float kFlipSeconds = 0.18f;
constexpr float kFaceUpTurn = 180;
constexpr Vec2 kClaimedCoinSize{140, 140};

constexpr float kTouchedScale = 1.15f;
constexpr float kWinScale = 1.3f;
constexpr float kScaleSeconds = 0.1f;
constexpr float kWinSettleSeconds = 0.15f;
constexpr float kShakeDegrees = 5;

}  // namespace

// The clips go in under the names that Flip uses as triggers. Each ends with the event that clears
// m_flipping and ends the pile's waiting.
void Card::AddFlipClips() {
    const auto turn = [this](float from, float to) {
        return Clip(kFlipSeconds)
            .Value(*this, {{0, from}, {kFlipSeconds, to, InOutSine}}, [this](float degrees) { ShowTurn(degrees); })
            .Event(kFlipSeconds, *this, [this] { CardAnimationCompleteEvent(); });
    };
    m_animator->AddClip(kFlipFaceUp, turn(0, kFaceUpTurn));
    m_animator->AddClip(kFlipFaceDown, turn(kFaceUpTurn, 0));
}

CardState Card::CheckTravelCoinAndFlip() {
    // This has to come before Flip, which clears hasTravelCoin through SpendTravelCoin.
    if (hasTravelCoin) GameManager::Instance()->AddTravelCoin();
    return Flip(true);
}

void Card::ClaimTravelCoin() {
    if (!hasTravelCoin) return;
    GameManager::Instance()->AddTravelCoin();
    SpendTravelCoin();
}

void Card::SpendTravelCoin() {
    travelCoin->SetActive(false);
    if (std::exchange(hasTravelCoin, false)) {
        EffectManager::Instance()->DoAnimClaimTravelCoin(*travelCoin, kClaimedCoinSize);
    }
}

CardState Card::Flip(bool animate) {
    KillShakeAnimation();
    currentState = IsFaceDown() ? CardState::FACE_UP : CardState::FACE_DOWN;
    if (!animate) {
        // An animated turn may still be running; it is finished first, or its clip would go on
        // writing the rotation.
        if (m_flipping) CardAnimationCompleteEvent();
        UpdateRotation();
        return currentState;
    }

    m_flipping = true;
    GameManager::Instance()->AddFlipCard(*this);
    // The pile is looked up while the card is still attached to it.
    if (SnapManager* pile = Pile()) pile->SetWaiting(true);
    SetParent(nullptr);

    const Vec3 position = GetNode().Position();
    GetNode().SetPosition({position.x, position.y, -(std::abs(position.z) + Z_OFFSET_DRAGGING)});
    // The state has already changed, so IsFaceDown tells the side being turned to.
    m_animator->SetTrigger(IsFaceDown() ? kFlipFaceDown : kFlipFaceUp);
    SettingsManager::Instance()->PlayCardFlipSound();

    // The coin is spent as it is counted, so that a save in mid-turn does not hold it twice.
    SpendTravelCoin();
    return currentState;
}

void Card::CardAnimationCompleteEvent() {
    DebugLog("Card animation complete.");
    m_animator->Stop();
    m_flipping = false;
    GameManager::Instance()->RemoveFlipCard(*this);
    ScaleDown();
    // A card still travelling is not put into its pile here, and home_ is not touched for a fake
    // one.
    if (m_translating || IsFakeCard()) return;
    SetParent(home_);
    home_->SetWaiting(false);
}

void Card::UpdateRotation() {
    ShowTurn(IsFaceDown() ? 0 : kFaceUpTurn);
}

void Card::ShowTurn(float degrees) {
    GetNode().SetRotation({0, degrees, GetNode().Angle()});
}

void Card::StopScaling() {
    scaleBack_.Stop();
    scaling_.Kill();
}

void Card::ScaleUp() {
    // A ScaleBack still waiting from an earlier touch would otherwise shrink the card while it is
    // held.
    StopScaling();
    GetNode().SetScale(kTouchedScale);
}

void Card::ScaleDown() {
    StopScaling();
    if (GetNode().Scale() != Vec3(1)) scaleBack_ = Start(ScaleBack());
}

Routine Card::ScaleBack() {
    co_await Until([this] { return !IsAnimating(); });
    scaling_ = TweenScale(GetNode(), 1, kScaleSeconds);
}

void Card::SetUpScaleWin() {
    StopScaling();
    Node& node = GetNode();
    scaling_ = Sequence(node)
                   .Append(TweenScale(node, kWinScale, kScaleSeconds))
                   .Append(TweenScale(node, 1, kWinSettleSeconds));
}

void Card::KillShakeAnimation() {
    _shakeSequence.Kill();
    // A shake killed midway leaves the card tilted, so the angle is set level by hand.
    GetNode().SetAngle(0);
}

void Card::RunWrongMoveAnimation() {
    KillShakeAnimation();
    Node& node = GetNode();
    // The three swings take 1/10 + 1/12 + 1/15 = 0.25 seconds together.
    _shakeSequence = Sequence(node)
                         .Append(TweenAngle(node, -kShakeDegrees, 1.0f / 10))
                         .Append(TweenAngle(node, kShakeDegrees, 1.0f / 12))
                         .Append(TweenAngle(node, 0, 1.0f / 15));
}

}  // namespace frellow::Solitaire
