#pragma once

#include <vector>

#include "engine/graphics/label.h"
#include "solitaire/cards/move.h"
#include "solitaire/table_manager.h"

namespace frellow::Solitaire {

/// Keeps the score of the deal. Points come from uncovering cards, more for several in a row, from playing off the
/// talon, from each Ace's first arrival on a foundation, and from freeing Kings.
class ScoreManager final : public TableManager<ScoreManager> {
public:
    int CurrentScore() const { return _currentScore; }
    void SetCurrentScore(int score);

    void AddScore(const Move& move);

    /// Scores a card turned up in a column; `isReverse` when a redo turns it up again.
    void AddScoreFlip(bool isReverse);

    /// After an undo or a redo.
    void OnProcessMove(const Move& move, MoveTypes moveType);
    void OnDrawStock() { comboCount = 0; }

    /// The Aces that a resumed board has on its foundations have been paid for.
    void OnLoadFromSaveComplete();
    void UpdateScoreText();

    /// May be absent.
    Ref<Label> scoreTxt;

private:
    struct PaidAce {
        Ref<Card> ace;
        Ref<SnapManager> foundation;
    };

    int PointsFor(const Move& move);
    void Add(int points);

    int _currentScore = 0;
    int comboCount = 0;
    std::vector<PaidAce> movedA;
};

}  // namespace frellow::Solitaire
