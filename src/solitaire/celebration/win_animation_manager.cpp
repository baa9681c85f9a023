/*
 * Runs a win celebration as a timed routine, then brings back the level screen and reports the
 * win. StartAnimation picks the variant and starts one of two routines: the bouncing cards, or a
 * gathering on a ring that ends in a burst and a shape or the plane. Both strip the cards through
 * TakeTheCards, so the table can't be played on afterwards. The end of a routine, the plane's
 * callback and a tap all lead to OnCompleteAnimation, which acts only the first time.
 */
#include "solitaire/celebration/win_animation_manager.h"

#include <algorithm>

#include "engine/graphics/screen.h"
#include "engine/physics/physics_2d.h"
#include "engine/ui/canvas.h"
#include "foundation/audio/sound_controller.h"
#include "solitaire/cards/card.h"
#include "solitaire/celebration/win_plane.h"
#include "solitaire/celebration/win_shapes.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/motion/rotate_parent.h"
#include "solitaire/settings/settings_manager.h"
#include "solitaire/touch/touch_manager.h"

namespace frellow::Solitaire {
namespace {

constexpr char shuffle1Clip[] = "win_shuffle";
constexpr char explosionClip[] = "win_explosion";
constexpr char endClip[] = "win_end";
constexpr float kShadeSeconds = 0.5f;

// The bouncing cards
constexpr float kHudFadeSeconds = 0.75f;
constexpr float kLaunchGapSeconds = 0.5f;
constexpr float kBounceSeconds = 10;
constexpr float kLingerSeconds = 3;
constexpr float kGravityScale = 250;

// The ring and the shapes
constexpr float kChaseSpeed = 1500;
constexpr float kShrinkSeconds = 10;
constexpr float kRingSeconds = 2;
constexpr float kCollapseSeconds = 0.5f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kShapeSeconds = 3;
constexpr float kLeaveSeconds = 0.25f;
constexpr Vec3 kLeavingScale{0.3f, 0.3f, 1};

void PlaySound(std::string_view name) {
    SoundController::Instance()->Play(AudioClip::Named(name));
}

int ValueOf(const Card* card) {
    return card->Value();
}

/// Leaves only a picture of the card's face, which no longer turns, flies or takes touches.
void MakePictureOf(Card& card) {
    card.StopRoutines();
    card.SetEnabled(false);
    card.m_animator->SetEnabled(false);
    card.collider->Destroy();
    card.backFace->GetNode().SetActive(false);
    card.frontFace->GetNode().SetRotation({});
    // The tweens end before the reset, or one in progress could turn or scale the card again after
    // it.
    card.GetNode().KillTweens();
    card.GetNode().SetRotation({}).SetScale(1);
}

}  // namespace

// The stage is fitted before the routine starts, so that the ring, the floor and the trail camera
// already match the table's view when the cards need them.
void WinAnimationManager::StartAnimation() {
    PlaySound(endClip);
    winAnim = RunLocal<WinAnimPool>().Draw(GameManager::Instance()->HasTravelCoin());
    FitStage();
    Fade(*winCanvas->SetActive(true).GetInChildren<FadeGroup>(), 1, kShadeSeconds);
    mainCanvas->SetActive(false);
    LaunchFireworks();
    routine_ = Start(winAnim == WinAnim::Default ? BounceCards() : GatherOnRing());
}

// Stopping the routine first keeps a suspended one from waking later to launch more cards or show
// the shape under the open popup.
void WinAnimationManager::SkipAnimation() {
    routine_.Stop();
    OnCompleteAnimation();
}

/// Stops the game, and lifts every card off its pile.
void WinAnimationManager::TakeTheCards() {
    GameManager& game = *GameManager::Instance();
    game.SetEnabled(false);
    TouchManager::Instance()->SetEnabled(false);

    cards = game.AllCards();
    for (Card* card : cards) {
        MakePictureOf(*card);
        card->GetNode().SetParent(game.air);
    }
    // Hidden only once the cards have a new parent, as a pile that is switched off also hides what
    // is still under it.
    for (SnapManager* pile : game.AllPiles()) pile->GetNode().SetActive(false);
}

void WinAnimationManager::OnCompleteAnimation() {
    // The first caller sets the flag and does the work; a later one, such as the plane's callback
    // after a tap, finds it set and leaves.
    if (std::exchange(isWon, true)) return;

    if (winAnim == WinAnim::Plane) {
        planeCamera->GetNode().SetActive(false);
        winObject->SetActive(false);
    } else if (winAnim == WinAnim::Default) {
        for (Card* card : cards) card->GetNode().Destroy();
        dontClearCam->GetNode().SetActive(false);
        renderTextureCanvas->SetActive(false);
    }

    // BounceCards fades this group to 0, so its alpha has to be put back here.
    mainCanvas->SetActive(true).Get<FadeGroup>()->alpha = 1;
    winCanvas->SetActive(false);
    GameManager::Instance()->SetDoingAutoWin(false);
    SettingsManager::Instance()->OnWin();
    PlaySound(endClip);
    for (Node* firework : createdFirework) firework->SetActive(false);
}

// The fade takes 0.75 seconds, the launches half a second each and the linger 3, so a deck of 52
// needs about 29.75 seconds. A card is hidden 10 seconds after its launch, so about 20 are in
// flight at once.
Routine WinAnimationManager::BounceCards() {
    isPlaying = true;
    dontClearCam->target = Texture::RenderTarget(Screen::Size());
    rawImage->sprite = Sprite::Of(dontClearCam->target);
    Fade(*mainCanvas->Get<FadeGroup>(), 0, kHudFadeSeconds);
    co_await Seconds(kHudFadeSeconds);

    // From here on the cards are seen only in their trails.
    GameManager::Instance()->mainCamera->layerMask &= ~dontClearCam->layerMask;
    for (Node* part : {renderTextureCanvas.Get(), &dontClearCam->GetNode(), border.Get()}) part->SetActive(true);
    TakeTheCards();
    for (Card* card : cards) PrepareToBounce(*card);

    // Highest value first, so the kings, whose faces PrepareToBounce leaves showing, go before the
    // rest; equal values keep their order.
    std::ranges::stable_sort(cards, std::greater(), ValueOf);
    for (int order = 1; Card * card : cards) {
        Launch(*card, order++);
        co_await Seconds(kLaunchGapSeconds);
    }
    co_await Seconds(kLingerSeconds);
    OnCompleteAnimation();
}

// Leaves the card hanging where it is, since its body has no gravity until Launch gives it some.
// The box meets only the floor's layer, so cards pass through each other, and it has no friction
// to slow the sideways drift.
void WinAnimationManager::PrepareToBounce(Card& card) {
    card.frontFace->GetNode().SetLayer(kBouncingLayer).SetActive(card.Value() == kKing);

    Collider2D& box = card.GetNode().SetLayer(kBouncingLayer).Add<Collider2D>();
    box.layerMask = 1u << kFloorLayer;
    box.friction = 0;
    box.bounciness = CosmeticRandom().Range(0.6f, 0.8f);

    Body2D& body = card.GetNode().Add<Body2D>();
    body.freezeRotation = true;
    body.gravityScale = 0;
}

void WinAnimationManager::Launch(Card& card, int order) {
    card.frontFace->GetNode().SetActive(true);
    card.frontFace->sortOrder = order;

    RandomSource& random = CosmeticRandom();
    const int side = random.Range(0, 2) == 0 ? -1 : 1;
    Node& node = card.GetNode();
    Body2D& body = *node.Get<Body2D>();
    body.gravityScale = kGravityScale;
    body.AddForce({side * random.Range(7000, 10'000), random.Range(12'500, 30'000)});
    // Only the card is hidden. The trail camera does not clear its texture, so the trail stays.
    node.After(kBounceSeconds, [&node] { node.SetActive(false); });
}

Routine WinAnimationManager::GatherOnRing() {
    // The plane has a camera of its own, and the shapes are on the stage.
    const WinAnimEntry& entry = FindWinAnimEntry(winAnim);
    winObject = (winAnim == WinAnim::Plane ? GetNode() : *stage_).AddChild(NameOf(winAnim)).SetActive(false);
    entry.build(*winObject);

    TakeTheCards();
    SendToRing();
    PlaySound(shuffle1Clip);
    co_await Seconds(kRingSeconds);
    TweenScale(rotateParent->GetNode(), 0, kCollapseSeconds);
    co_await Seconds(kCollapseSeconds);

    for (Card* card : cards) card->GetNode().SetActive(false);
    explodeParticle->Play();
    if (winAnim == WinAnim::Plane) {
        // This is not awaited: the routine ends here, and the plane's callback finishes the
        // celebration.
        FlyPlane();
    } else {
        co_await ShowShape(entry.position);
    }
}

void WinAnimationManager::SendToRing() {
    if (GameManager::Instance()->Mode() == EndGameMode::Basic) std::ranges::stable_sort(cards, {}, ValueOf);
    for (int index = 0; Card * card : cards) {
        ChaseTarget& chase = card->GetNode().Add<ChaseTarget>();
        chase.speed = kChaseSpeed;
        // The ring needs at least as many places as there are cards, since at() throws beyond the
        // last one.
        chase.target = rotateParent->createdObjects.at(index);
        rotateParent->chaseTargets.emplace_back(chase);
        card->frontFace->sortOrder = ++index;
        // The shrink would take 10 seconds, but GatherOnRing hides the cards after 2.5, so they
        // get smaller without vanishing.
        TweenScale(card->frontFace->GetNode(), 0, kShrinkSeconds);
    }
    rotateParent->StartChase();
}

Routine WinAnimationManager::ShowShape(Vec3 position) {
    const Vec3 scale = winObject->SetActive(true).Scale();
    // The scale that the builder left is read before it is set to 0, and becomes the goal of the
    // growth.
    TweenScale(winObject->SetScale(0).SetLocalPosition(position), scale, kGrowSeconds);
    PlaySound(explosionClip);
    co_await Seconds(kShapeSeconds);
    TweenScale(*winObject, scale * kLeavingScale, kLeaveSeconds);
    co_await Seconds(kLeaveSeconds);

    explodeParticle->Play();
    PlaySound(explosionClip);
    winObject->SetActive(false);
    OnCompleteAnimation();
}

void WinAnimationManager::FlyPlane() {
    planeCamera->orthographicSize = WinPlane::kViewSize;
    planeCamera->GetNode().SetActive(true);

    WinPlane* const plane = winObject->Get<WinPlane>();
    if (!plane) return;
    plane->CompleteAnimRegister(Owned(*this, [this] {
        PlaySound(explosionClip);
        OnCompleteAnimation();
    }));
    winObject->SetActive(true);
    plane->DoAnim();
}

}  // namespace frellow::Solitaire
