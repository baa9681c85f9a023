#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/async/routine.h"
#include "engine/graphics/image.h"
#include "engine/physics/collider.h"
#include "solitaire/cards/card_tpl.h"
#include "solitaire/cards/move.h"

namespace frellow::Solitaire {

inline constexpr char kCardTag[] = "Card";

/// One card on the table. It flies itself from pile to pile, turns itself over, swells while touched and shakes when
/// refused.
///
/// A card always has a home: the pile that it belongs to, which is where a save puts it. While it flies, turns over or
/// is dragged it is lifted out of that pile, and the pile's rules and layout do not see it.
class Card final : public Component {
public:
    /// The card template: a face-down card on top of the pile.
    static Card& Create(CardTpl face, SnapManager& pile);

    explicit Card(CardTpl face) : face_(face) {}

    CardTpl GetCardValue() const { return face_; }
    int Value() const { return face_.value; }
    std::string ToString() const { return face_.ToString(); }

    /// Also changes its picture and its node's name.
    void SetCardValue(CardTpl face);

    CardState State() const { return currentState; }
    /// The face that it will show once it has landed. A card that a player's move sends alone turns up on its way.
    CardState LandingState() const;
    bool IsFaceDown() const { return currentState == CardState::FACE_DOWN; }
    bool IsTranslating() const { return m_translating; }
    bool IsFlipping() const { return m_flipping; }
    bool IsAnimating() const { return m_translating || m_flipping; }

    /// Whether it is the top card of its pile.
    bool IsStackable() const;

    // Piles

    /// Absent only for a hint's ghost.
    Ref<SnapManager> Home() const { return home_; }

    /// The pile that it lies in; null while it is lifted.
    SnapManager* Pile() const { return isLifted_ ? nullptr : home_.Get(); }

    /// The pile that it lies in, else the one that it is over.
    SnapManager* GetCurrentParent() const;

    /// Lays it in a pile, on top unless that is its home; null lifts it. Every change of pile goes through here.
    void SetParent(SnapManager* pile);

    /// Flies to a pile, and holds the input lock on the way. `cardSet` is this card and those that go with it, or empty
    /// for this card alone. They land on top, or else at `index`.
    void MoveTo(SnapManager& snap, CardSet cardSet, MoveTypes moveType, Action callBack = {},
                std::optional<int> index = {});

    /// A ghost for a hint, in the same place. It belongs to no pile, and its flights leave no trace.
    Card& Clone() const;
    bool IsFakeCard() const { return !home_; }

    // Turning over

    /// Gives the new state, which holds at once.
    CardState Flip(bool animate);
    CardState CheckTravelCoinAndFlip();

    /// Only a face-down card takes a coin.
    void SetTravelCoin(bool hasCoin);
    bool HasTravelCoin() const { return hasTravelCoin; }

    /// Gives its coin to the player, as a turn-up would, without turning over.
    void ClaimTravelCoin();

    // Touch

    void ScaleUp();

    /// Returns to its size once it neither flies nor turns.
    void ScaleDown();
    void SetUpScaleWin();
    void RunWrongMoveAnimation();
    void KillShakeAnimation();

    Ref<Image> frontFace;
    Ref<Image> backFace;
    Ref<Collider> collider;
    Ref<Animator> m_animator;

private:
    /// One card's way through the air.
    struct Path {
        Ref<Card> card;
        Vec3 start;
        Vec3 target;
    };

    /// A flight, kept by the card that leads it.
    struct Flight {
        std::vector<Path> paths;
        Ref<SnapManager> source;
        Ref<SnapManager> destination;
        MoveTypes type = MoveTypes::NORMAL;
        Action _onMoveComplete;

        /// The elapsed fraction.
        float m_totalTime = 0;
    };

    void Build() override;
    void OnFrame() override;

    void SetHome(SnapManager& pile, std::optional<int> index);
    void SetTranslating(bool isTranslating);
    void HandleTranslation();
    void Land();
    const Curve& GetCurrentMoveAnimCurve() const;

    void AddFlipClips();
    void SpendTravelCoin();
    void CardAnimationCompleteEvent();
    void UpdateRotation();
    void ShowTurn(float degrees);
    void StopScaling();
    Routine ScaleBack();

    CardTpl face_;
    CardState currentState = CardState::FACE_DOWN;
    bool hasTravelCoin = false;
    Ref<Node> travelCoin;

    Ref<SnapManager> home_;
    bool isLifted_ = false;
    bool m_translating = false;
    bool m_flipping = false;
    std::optional<Flight> flight_;

    RoutineHandle scaleBack_;
    Tween scaling_;
    Tween _shakeSequence;
};

/// A picture of a card that is no card, for animations.
Node& AddCardPicture(Node& parent, Sprite sprite, Vec3 position);

}  // namespace frellow::Solitaire
