/*
 * Turns moves and uncovered cards into points and keeps the record of Aces already paid for in
 * movedA. PointsFor both prices a move and updates that record, so a redo calls it too but adds
 * the points stored in the move. Undoing a move and loading a board adjust the record.
 */
#include "solitaire/game/score_manager.h"

#include <limits>

#include "solitaire/cards/card.h"
#include "solitaire/game/game_manager.h"

namespace frellow::Solitaire {
namespace {

constexpr int kTalonPoints = 10;
constexpr int kAcePoints = 40;
constexpr int kKingPoints = 20;
constexpr int kRevealPoints = 10;
constexpr int kComboPoints = 5;

}  // namespace

void ScoreManager::SetCurrentScore(int score) {
    _currentScore = score;
    UpdateScoreText();
}

void ScoreManager::UpdateScoreText() {
    if (scoreTxt) scoreTxt->SetText(std::to_string(_currentScore));
}

void ScoreManager::Add(int points) {
    // Lowering the old score first caps the total at the largest int without overflowing. Points
    // must not be negative, or the subtraction itself would overflow.
    SetCurrentScore(std::min(_currentScore, std::numeric_limits<int>::max() - points) + points);
}

int ScoreManager::AddScore(const Move& move) {
    const int points = IsScored(move) ? PointsFor(move) : 0;
    Add(points);
    return points;
}

void ScoreManager::AddScoreAgain(const Move& move) {
    // For its bookkeeping: an Ace that the undo let go is paid for again.
    if (IsScored(move)) PointsFor(move);
    Add(move.points);
}

bool ScoreManager::IsScored(const Move& move) {
    return move.m_prevParent && move.m_nextParent && move.GetTopCard();
}

int ScoreManager::PointsFor(const Move& move) {
    const SnapManager& source = *move.m_prevParent;
    Card& card = *move.GetTopCard();
    const int talonPoints = source.BelongsTo(Sections::TALON) ? kTalonPoints : 0;

    // An unpaid Ace earns only on reaching a foundation: 50 from the talon, 40 from a column, and
    // nothing for going to a column. Once paid, it earns just the talon points.
    if (card.Value() == kAce && std::ranges::none_of(movedA, [&](const PaidAce& paid) { return paid.ace == &card; })) {
        if (!move.m_nextParent->BelongsTo(Sections::FOUNDATIONS) || source.BelongsTo(Sections::FOUNDATIONS)) return 0;
        movedA.push_back({card, move.m_nextParent});
        return talonPoints + kAcePoints;
    }
    if (card.Value() == kKing) {
        // A King from the talon earns 30, but nothing at all when fewer than two cards are laid
        // out there.
        return source.LaidOutCount() < 2 || source.BelongsTo(Sections::STOCK) ? 0 : talonPoints + kKingPoints;
    }
    return talonPoints;
}

int ScoreManager::AddScoreFlip() {
    // Uncovering cards in a row pays 10, 15, 20 and so on.
    const int points = kRevealPoints + kComboPoints * comboCount++;
    Add(points);
    return points;
}

void ScoreManager::OnProcessMove(const Move& move, MoveTypes moveType) {
    if (!move.IsSpecial()) {
        if (moveType != MoveTypes::UNDO) return;
        std::erase_if(movedA, [&move](const PaidAce& paid) {
            // Both card and foundation must match, so undoing the Ace's later move to a column
            // keeps it paid.
            return paid.ace == move.GetTopCard() && paid.foundation == move.m_nextParent;
        });
        comboCount = 0;
    }
    GameManager::Instance()->SetBlocked(false);
}

void ScoreManager::OnLoadFromSaveComplete() {
    movedA.clear();
    for (SnapManager* foundation : GameManager::Instance()->GetFoundationSnapManagers()) {
        const CardSet& cards = foundation->AttachedCards();
        const auto ace = std::ranges::find_if(cards, [](const Card* card) { return card->Value() == kAce; });
        if (ace != cards.end()) movedA.push_back({*ace, foundation});
    }
}

}  // namespace frellow::Solitaire
