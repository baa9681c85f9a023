/*
 * Keeps the history of moves, plays it back and forth, and tells when the table is free for
 * another move. AddMove scores a move and files it; ProcessMoveAction takes one from the undo or
 * the redo stack, carries it out and puts it on the other. Undo and Redo ask IsAtRest first, which
 * draws on the card lists, the input lock and the count that SetDoingAnim keeps.
 */
#include "foundation/save/save_controller.h"
#include "solitaire/animations/effect_manager.h"
#include "solitaire/cards/card.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/game/score_manager.h"
#include "solitaire/settings/stats_manager.h"
#include "solitaire/touch/touch_manager.h"

namespace frellow::Solitaire {
namespace {

/// True from a move's landing to the end of that frame. The turn joins the newest move, so no other may come between.
bool IsAboutToTurnUp(const SnapManager* column) {
    return column->HasCard() && column->GetTopCard()->IsFaceDown();
}

}  // namespace

void GameManager::AddMove(Move move, MoveTypes type) {
    move.points = ScoreManager::Instance()->AddScore(move);
    // Stored with the move so that undo and redo change the move count just for moves that raised
    // it. Taking back an automatic move leaves the count alone.
    move.isCounted = type == MoveTypes::NORMAL && !move.IsSpecial();
    if (move.isCounted) StatsManager::Instance()->AddMove(1);

    // A new move starts another line of play, in which the undone moves no longer fit.
    if (type == MoveTypes::NORMAL || type == MoveTypes::AUTO) m_undoneMoves.Clear();
    // An INCOGNITO move is scored but enters neither stack, so it cannot be taken back.
    if (type != MoveTypes::INCOGNITO) (type == MoveTypes::UNDO ? m_undoneMoves : m_moves).Push(std::move(move));
}

void GameManager::AddEventToLastMove(const Event& event, int points) {
    // With no move on the stack, the event and its points are dropped.
    if (Move* last = m_moves.Peek()) {
        last->m_events.push_back(event);
        last->points += points;
    }
}

bool GameManager::Undo() {
    // The rest test comes first, so a busy table leaves the history untouched.
    return IsAtRest() && ProcessMoveAction(MoveTypes::UNDO);
}

bool GameManager::Redo() {
    return IsAtRest() && ProcessMoveAction(MoveTypes::REDO);
}

bool GameManager::ProcessMoveAction(MoveTypes type) {
    const bool isUndo = type == MoveTypes::UNDO;
    std::optional<Move> move = (isUndo ? m_moves : m_undoneMoves).Pop();
    if (!move) return false;

    StatsManager& stats = *StatsManager::Instance();
    if (move->isCounted) isUndo ? stats.SubMove(1) : stats.AddMove(1);

    if (isUndo && move->IsSpecial()) {
        // After draws of three the talon did not lie in the stock's order.
        for (Card* card : move->m_cards) card->SetParent(m_talonPile);
    }
    // Runs for redo as well as undo, so each Reverse has to cancel the one before it.
    for (Event& event : move->m_events) event.Reverse();
    if (!move->IsSpecial()) {
        SnapManager& target = isUndo ? *move->m_prevParent : *move->m_nextParent;
        // Undo returns the cards to the index they left; redo passes none.
        const std::optional<int> index = isUndo ? std::optional(move->prevIndex) : std::nullopt;
        move->GetTopCard()->MoveTo(target, move->m_cards, type, {}, index);
    }

    ScoreManager& score = *ScoreManager::Instance();
    // Undo restores the score recorded in the move instead of subtracting points.
    isUndo ? score.SetCurrentScore(move->CurrentScore) : score.AddScoreAgain(*move);
    score.OnProcessMove(*move, type);
    (isUndo ? m_undoneMoves : m_moves).Push(std::move(*move));
    return true;
}

void GameManager::OnShuffle() {
    // Recorded moves name piles and indexes that need not match the cards after a shuffle, so both
    // stacks are emptied.
    m_undoneMoves.Clear();
    m_moves.Clear();
}

SnapManager* GameManager::GetNextAvailableMove(const Card* card, int cardCount) const {
    if (!card || card->IsAnimating() || card->IsFaceDown()) return nullptr;

    const SnapManager* own = card->GetCurrentParent();
    const auto takesCard = [&](const SnapManager* pile) { return pile != own && pile->IsValidMove(*card); };
    // A set of several cards is not offered to the foundations. For a single card, the first
    // foundation that accepts it wins over every column.
    if (cardCount == 1) {
        const auto foundation = std::ranges::find_if(m_foundationSnapManagers, takesCard);
        if (foundation != m_foundationSnapManagers.end()) return *foundation;
    }

    const Vec3 from = (own ? own->GetNode() : card->GetNode()).Position();
    const auto distance = [from](const SnapManager* pile) { return Length(pile->GetNode().Position() - from); };
    SnapManager* nearest = nullptr;
    for (SnapManager* column : m_tableauSnapManagers) {
        // The strict comparison keeps the earlier column on a tie: with two accepting columns
        // equally far away, the one listed first is chosen.
        if (takesCard(column) && (!nearest || distance(column) < distance(nearest))) nearest = column;
    }
    return nearest;
}

void GameManager::ShowBlockRaycast(bool isShown) {
    blockRaycastPanel->SetActive(isShown);
}

bool GameManager::IsAtRest() const {
    return !m_blocked && IsSafeToMoveCards() && !HasLooseCards() && !blockRaycastPanel->IsActive() &&
           !TouchManager::Instance()->IsHoldingCards() && std::ranges::none_of(m_tableauSnapManagers, IsAboutToTurnUp);
}

void GameManager::SetDoingAnim(bool hasStarted) {
    const bool wasIdle = _doingAnimCount == 0;
    // Listeners hear only the steps from and to zero. Two overlapping flights give counts 1, 2, 1,
    // 0 and emit false at the first 1 and true at 0. A surplus end stays at 0 and emits nothing.
    _doingAnimCount = std::max(_doingAnimCount + (hasStarted ? 1 : -1), 0);
    const bool isIdle = _doingAnimCount == 0;
    if (isIdle != wasIdle) m_isDoingAnimAction.Emit(isIdle);
}

void GameManager::AddFlipCard(Card& card) {
    // Removing the card first keeps it listed once, however often it is added.
    RemoveFlipCard(card);
    listCardFlip.emplace_back(card);
}

void GameManager::RemoveFlipCard(const Card& card) {
    std::erase(listCardFlip, &card);
}

float GameManager::GetCardTranslationSpeed() const {
    return m_doingAutoWin ? CARD_TRANSLATION_SPEED_FAST : CARD_TRANSLATION_SPEED_NORMAL;
}

void GameManager::PlayAceCardParticle(Vec3 position) {
    const AceCardType set = PlayerSave().currentAceCard;
    if (set != AceCardType::None) EffectManager::Instance()->PlayAceEffect(set, position);
}

}  // namespace frellow::Solitaire
