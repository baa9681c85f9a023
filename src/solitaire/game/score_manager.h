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

    /// These return the points paid.
    int AddScore(const Move& move);
    /// A card turned up in a column.
    int AddScoreFlip();

    /// A redo pays what the move paid the first time, though the combo and the Aces paid for have changed since.
    void AddScoreAgain(const Move& move);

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

    static bool IsScored(const Move& move);
    int PointsFor(const Move& move);
    void Add(int points);

    int _currentScore = 0;
    int comboCount = 0;
    std::vector<PaidAce> movedA;
};

}  // namespace frellow::Solitaire
