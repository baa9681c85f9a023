/*
 * Keeps the cards of one pile, decides which card may join, and lays them out. Members are all
 * cards that belong here; the attached cards are those of them that have a pile at the moment, and
 * Refresh derives the second list from the first. At the end of each frame the pile refreshes,
 * places its cards and then turns those that show the wrong side. A column's turn is also scored
 * and added to the last move, so that undo can reverse it.
 */
#include "solitaire/cards/snap_manager.h"

#include "foundation/config/game_config_controller.h"
#include "solitaire/cards/card.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/game/score_manager.h"
#include "solitaire/host.h"
#include "solitaire/table_geometry.h"

namespace frellow::Solitaire {
namespace {

std::string_view SlotSprite(Sections section) {
    switch (section) {
        case Sections::TABLEAU: return "table/slot_king";
        case Sections::FOUNDATIONS: return "table/slot_ace";
        case Sections::STOCK: return "table/slot_recycle";
        case Sections::TALON: break;
    }
    return {};
}

}  // namespace

void SnapManager::Build() {
    // The slot is a tagged child, by which Utils::SlotOf finds its way from the collider back to
    // the pile.
    Node& slot = GetNode().SetSize(kCardSize).AddChild("Slot").SetSize(kCardSize).SetTag(kSnapTag);
    m_snapCollider = slot.Add<Collider>();
    if (const std::string_view sprite = SlotSprite(belongingSection); !sprite.empty()) slot.Add<Image>(sprite);
    UpdatePosition();
}

int SnapManager::GetFaceDownCardCount() const {
    return static_cast<int>(std::ranges::count_if(m_attachedCards, [](Card* card) { return card->IsFaceDown(); }));
}

CardSet SnapManager::GetCardSet(const Card& startingCard) const {
    return {std::find(m_attachedCards.begin(), m_attachedCards.end(), &startingCard), m_attachedCards.end()};
}

int SnapManager::IndexOf(const Card& member) const {
    // For a card that is not a member this gives the number of members, one past the last index.
    return static_cast<int>(std::find(members_.begin(), members_.end(), &member) - members_.begin());
}

bool SnapManager::IsValidMove(const Card& card) const {
    if (BelongsTo(Sections::TABLEAU)) return IsValidNextTableauCard(card);
    return BelongsTo(Sections::FOUNDATIONS) && IsValidNextFoundationCard(card);
}

bool SnapManager::IsValidNextTableauCard(const Card& next) const {
    const Card* top = GetTopCard();
    // A face-down top card takes nothing, and an empty column takes only a King. On a red 8 goes a
    // black 7.
    return top ? !top->IsFaceDown() && BuildsDown(top->GetCardValue(), next.GetCardValue()) : next.Value() == kKing;
}

bool SnapManager::IsValidNextFoundationCard(const Card& next) const {
    const Card* top = GetTopCard();
    return top ? BuildsUp(top->GetCardValue(), next.GetCardValue()) : next.Value() == kAce;
}

void SnapManager::Admit(Card& card, std::optional<int> index) {
    const int count = static_cast<int>(members_.size());
    // An index past the end is cut to the count: with three members, 5 appends and 1 inserts
    // before the second.
    members_.emplace(members_.begin() + std::min(index.value_or(count), count), card);
}

void SnapManager::Release(const Card& card) {
    std::erase(members_, &card);
    Refresh();
}

void SnapManager::Refresh() {
    // Doomed cards must go before the copy below, which calls Pile() on each remaining one.
    std::erase_if(members_, [](const Card* card) { return !card || card->IsDoomed(); });
    m_attachedCards.clear();
    std::ranges::copy_if(members_, std::back_inserter(m_attachedCards), [](const Card* card) { return card->Pile(); });
    // The slot can be hit only while no card lies here; otherwise the cards stand for the pile.
    m_snapCollider->SetEnabled(!HasCard());
}

int SnapManager::FlipCardAmount() {
    return GameConfigController::Instance()->GetFlipCardAmount(Use<TableHost>().CurrentLevel());
}

void SnapManager::UpdatePosition() {
    // Piles other than the talon keep their place and the initial m_flipAmount.
    if (!BelongsTo(Sections::TALON)) return;
    m_flipAmount = FlipCardAmount();
    GetNode().SetPosition(m_flipAmount == 1 ? FLIP_1_CARD : FLIP_3_CARD);
}

float SnapManager::FanOffset(int index, int count) const {
    const int hidden = std::max(count - m_flipAmount, 0);
    // Only the last m_flipAmount cards fan out; older ones lie under the first slot. With 3 shown
    // and 5 held, the slots are 0, 0, 0, 1, 2 and the offsets -1, -1, -1, 0, 1 steps. A lone card
    // takes slot 1, the middle.
    const int slot = count == 1 && m_flipAmount == 3 ? 1 : std::max(index - hidden, 0);
    return TALON_CARD_X_OFFSET * (static_cast<float>(slot) - static_cast<float>(m_flipAmount - 1) / 2);
}

Vec3 SnapManager::PlaceOf(int index, int count) const {
    Vec3 place(Vec2(GetNode().Position()), -index);
    if (BelongsTo(Sections::TALON)) place.x += FanOffset(index, count);
    for (int below = 0; BelongsTo(Sections::TABLEAU) && below < index; ++below) {
        // The index may lie past the cards held, for one still arriving, so the count is checked
        // before the list is read.
        const bool isFaceDown = below < GetCardCount() && m_attachedCards[below]->IsFaceDown();
        // With two face-down cards and one face-up card beneath, the fourth lies lower by two
        // FACE_DOWN_Y_OFFSET and one FOUNDATION_Y_OFFSET.
        place.y -= isFaceDown ? FACE_DOWN_Y_OFFSET : FOUNDATION_Y_OFFSET;
    }
    return place;
}

void SnapManager::OnLateFrame() {
    Refresh();
    UpdatePosition();
    laidOutCount_ = GetCardCount();
    for (int index = 0; index < laidOutCount_; ++index) {
        const Card& card = *m_attachedCards[index];
        card.GetNode().SetPosition(PlaceOf(index, laidOutCount_) - Vec3(0, 0, card.IsFlipping() ? kFlipLift : 0));
    }
    TurnCards();
}

void SnapManager::TurnCards() {
    if (BelongsTo(Sections::STOCK) || BelongsTo(Sections::TALON)) {
        for (std::size_t index = 0; index < m_attachedCards.size(); ++index) {
            Card& card = *m_attachedCards[index];
            // Stock cards must be face down and talon cards face up. This correction is immediate
            // and adds no event to the move.
            if (card.IsFaceDown() != BelongsTo(Sections::STOCK)) card.Flip(false);
        }
    } else if (Card* top = GetTopCard(); top && BelongsTo(Sections::TABLEAU) && !m_waiting) {
        if (top->IsFaceDown() && !top->IsAnimating()) TurnUp(*top);
    }
}

void SnapManager::TurnUp(Card& card) {
    GameManager& game = *GameManager::Instance();
    // The animated flip sets the pile waiting, which keeps the next frames from turning the card
    // again.
    card.CheckTravelCoinAndFlip();
    game.AddEventToLastMove(Event::Flip(card, *this), ScoreManager::Instance()->AddScoreFlip());
    game.CheckAutoFoudationWithcard(card);
}

void SnapManager::LogStateForReplenish(std::string_view context) const {
    const auto active = std::ranges::count_if(m_attachedCards, [](Card* card) { return card->GetNode().IsActive(); });
    Log::Info("[REPL] {} section={} colliderEnabled={} total(inclInactive)={} active={}", context,
              NameOf(belongingSection), m_snapCollider->IsEnabled(), GetCardCount(), active);
}

}  // namespace frellow::Solitaire
