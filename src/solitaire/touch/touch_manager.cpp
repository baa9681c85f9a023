/*
 * Follows one finger from landing to lift and keeps the cards in hand between those moments.
 * OnFrame sorts each frame's touch into down, drag or up: down fixes the start point and picks up
 * a set, drag moves it, and up passes it to Release. The steps share the hand, which is the set,
 * its origin pile and the drag flag. Code that moves cards for good has to empty the hand through
 * HandOver first, because up ends in PutBack, which sends home whatever is left. A separate check
 * frees an input lock that has been held too long.
 */
#include "solitaire/touch/touch_manager.h"

#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "solitaire/cards/card.h"
#include "solitaire/cards/utils.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/looks/grandel_manager.h"
#include "solitaire/table_geometry.h"

namespace frellow::Solitaire {
namespace {

constexpr double kLongestLockSeconds = 1;

/// A run hangs below the finger, which then rests on its top card's index. In canvas units.
constexpr float kRunDrop = 60;

Vec2 ToWorld(Vec2 screenPoint) {
    return GameManager::Instance()->mainCamera->ScreenToWorld(screenPoint);
}

/// Whether a touch on this card picks it up.
bool IsPlayable(const Card& card) {
    const SnapManager* pile = card.Pile();
    // PickUp uses the pile without a check, so a card that is on none has to be turned down here.
    if (!pile) return false;
    if (pile->BelongsTo(Sections::TALON)) return card.IsStackable();
    // Stock cards count even face down, since a tap on one draws.
    return !card.IsFaceDown() || pile->BelongsTo(Sections::STOCK);
}

}  // namespace

void TouchManager::OnFrame() {
    const GameManager& game = *GameManager::Instance();
    const std::optional<Touch> touch = Input::FirstTouch();
    if (touch && (touch->phase == TouchPhase::Began || touch->IsLifted())) {
        Log::Info("[REPL] Update phase={} overUI={} isInit={} touchEnded={}", NameOf(touch->phase), IsMouseOverUI(),
                  game.IsInit(), !isTouching);
    }
    if (!game.IsInit()) return;

    // Only the beginning of a touch has to be on the table: it goes on, and ends, wherever the finger goes.
    if (isTouching && (!touch || touch->phase == TouchPhase::Began)) {
        // Its end came while the table was not running.
        isTouching = false;
        PutBack();
    }
    if (touch && touch->phase == TouchPhase::Began && !IsMouseOverUI()) {
        HandleTouchDown(touch->position);
        // Set even when the touch-down was turned away, so that the lift still reaches
        // HandleTouchUp and hides the large card.
        isTouching = true;
        lastTouchTime = Time::Now();
    } else if (isTouching && touch->IsLifted()) {
        // There is a touch in this branch and the next, because the block above clears isTouching
        // when there is none.
        isTouching = false;
        HandleTouchUp(touch->position, true);
    } else if (isTouching) {
        HandleTouchDrag(touch->position);
    }
    CheckToAvoidStuck(touch && !touch->IsLifted());
}

void TouchManager::OnDisable() {
    isTouching = false;
    if (!IsDoomed()) PutBack();
}

bool TouchManager::IsMouseOverUI() {
    const Node* topmost = Pointer::TopmostAt(Input::PointerPosition());
    // The tag may sit on any ancestor. With nothing under the pointer the loop does not run and
    // the answer is false.
    for (const Node* node = topmost; node; node = node->Parent()) {
        if (node->Tag() == PullCardCanvas_Tag) return false;
    }
    return topmost != nullptr;
}

/// Frees an input lock that whoever took it has forgotten.
void TouchManager::CheckToAvoidStuck(bool isFingerDown) {
    GameManager& game = *GameManager::Instance();
    if (!game.IsBlocked()) return _lastBlockTime.reset();
    if (!_lastBlockTime) _lastBlockTime = Time::Now();

    // Behind the table's own blocker a booster holds the lock on purpose.
    const bool isHeldOnPurpose = game.IsDoingAutoWin() || game.blockRaycastPanel->IsActive();
    // A lock first seen at 10.0 s goes on the first frame after 11.0 s. Time under a finger or
    // behind the blocker counts as well, so the lock can go as soon as that ends.
    if (!isFingerDown && !isHeldOnPurpose && Time::Now() - *_lastBlockTime > kLongestLockSeconds) {
        game.SetBlocked(false);
        _lastBlockTime.reset();
    }
}

bool TouchManager::DraggingIsAllowed() const {
    GameManager& game = *GameManager::Instance();
    // Asked at the down, the drag and the up, since the game can be paused or won with cards in
    // hand.
    return !game.IsDoingAutoWin() && !game.IsPaused() && !game.IsWinningState();
}

bool TouchManager::IsClick(Vec2 worldPoint) const {
    const Vec2 way = worldPoint - m_startPos;
    // Compared squared: 30 across and 50 up give 3400, a tap, while 40 and 50 give 4100, a drag.
    // The limit is a distance of about 59.
    const float squaredDistance = way.x * way.x + way.y * way.y;
    DebugLog("Square Magnitude: {}", squaredDistance);
    DebugLog("Click Prox Thresh: {}", CLICK_PROXIMITY_THRESHOLD);
    return squaredDistance <= CLICK_PROXIMITY_THRESHOLD;
}

void TouchManager::SynthesizeTap(const Card& card) {
    const GameManager& game = *GameManager::Instance();
    if (!IsRunning() || m_currentObject || !game.IsAtRest()) return;
    const Vec2 point = game.mainCamera->WorldToScreen(card.GetNode().Position());
    // Both calls get the same point, so the distance is 0 and Release sees a tap. They take screen
    // pixels, hence the conversion above.
    HandleTouchDown(point);
    HandleTouchUp(point, false);
}

bool TouchManager::MayBegin() const {
    const GameManager& game = *GameManager::Instance();
    if (game.IsBlocked()) {
        Log::Info("[REPL] DOWN abort: IsBlocked");
    } else if (!DraggingIsAllowed()) {
        Log::Info("[REPL] DOWN abort: !DraggingIsAllowed");
    } else if (game.HasLooseCards()) {
        Log::Info("[REPL] DOWN abort: listCardFlip={} listCardNullParent={}", game.listCardFlip.size(),
                  game.listCardNullParent.size());
    } else {
        return true;
    }
    return false;
}

void TouchManager::HandleTouchDown(Vec2 position) {
    PutBack();
    m_startPos = ToWorld(position);
    GameManager::Instance()->StockSnapManager().LogStateForReplenish("DOWN-stock");
    // A touch refused here leaves m_currentObject null, and the up then skips Release.
    if (!MayBegin()) return;

    Collider* hit = Physics::Raycast(m_startPos);
    if (!hit) {
        Log::Info("[REPL] DOWN raycast hit NOTHING");
        return;
    }
    Log::Info("[REPL] DOWN raycast hit='{}' tag='{}'", hit->GetNode().Name(), hit->GetNode().Tag());

    Card* card = hit->GetNode().Get<Card>();
    // Comes before the test for play, so a face-up card that cannot be picked up is shown large
    // too.
    if (card && !card->IsFaceDown()) GrandelManager::Instance()->Show(*card, false);
    m_isDoingAnimation = card && card->IsAnimating();
    if (m_isDoingAnimation) {
        DebugLog("Card is doing an animation and cannot be dragged!");
    } else if (card ? IsPlayable(*card) : Utils::SlotOf(*hit) != nullptr) {
        m_currentObject = hit;
        if (card) PickUp(*card);
    }
}

void TouchManager::PickUp(Card& card) {
    GameManager::Instance()->CheckPreventMoveToFoudation(card);
    m_originSnapManager = card.Pile();
    m_originSnapManager->SetWaiting(true);
    m_draggedCards = m_originSnapManager->GetCardSet(card);
    for (Card* held : m_draggedCards) {
        held->ScaleUp();
        // Only the touched card keeps its collider on, and FindDropPile skips that one, so a run
        // does not find itself as its target.
        held->collider->SetEnabled(held == &card);
    }
}

void TouchManager::HandleTouchDrag(Vec2 position) {
    if (!IsHoldingCards() || m_originSnapManager->BelongsTo(Sections::STOCK) || !DraggingIsAllowed()) return;
    // Once the drag has begun, coming back near the start does not stop it.
    if (!m_dragged && IsClick(ToWorld(position))) return;

    m_dragged = true;
    GameManager::Instance()->SetBlocked(true);
    const float drop = m_draggedCards.size() > 1 ? kRunDrop * Canvas::PixelsPerUnit() : 0;
    Vec3 place(ToWorld(position + Vec2(0, drop)), -Z_OFFSET_DRAGGING);
    for (Card* card : m_draggedCards) {
        // Cards leave their pile on the first drag step, which is why PutBack goes by Home() and
        // not by Pile().
        if (card->Pile()) card->SetParent(nullptr);
        card->GetNode().SetPosition(place);
        place -= Vec3(0, FOUNDATION_Y_OFFSET, 1);
    }
}

void TouchManager::HandleTouchUp(Vec2 position, bool recordMove) {
    GrandelManager::Instance()->Hide();
    const Node* touched = m_currentObject ? &m_currentObject->GetNode() : nullptr;
    Log::Info("[REPL] UP enter currentObj='{}' tag='{}' isCard={} recordMove={}", touched ? touched->Name() : "",
              touched ? touched->Tag() : "", IsHoldingCards(), recordMove);

    if (!DraggingIsAllowed()) {
        Log::Info("[REPL] UP abort: !DraggingIsAllowed");
    } else if (m_isDoingAnimation) {
        Log::Info("[REPL] UP abort: isDoingAnimation");
    } else if (!touched) {
        Log::Info("[REPL] UP skip: not a card and not a snap (currentObj missing?)");
    } else {
        Release(ToWorld(position), recordMove);
    }
    // After a move the hand is already empty, and this only forgets the touched object.
    PutBack();
}

CardSet TouchManager::HandOver() {
    if (IsHoldingCards()) m_originSnapManager->SetWaiting(false);
    // Only a drag takes the lock, so a tap must not free one that something else holds.
    if (std::exchange(m_dragged, false)) GameManager::Instance()->SetBlocked(false);
    for (Card* card : m_draggedCards) card->collider->SetEnabled(true);
    return std::exchange(m_draggedCards, {});
}

void TouchManager::PutBack() {
    for (Card* card : HandOver()) {
        card->SetParent(card->Home());
        card->ScaleDown();
    }
    m_currentObject = nullptr;
    m_isDoingAnimation = false;
}

}  // namespace frellow::Solitaire
