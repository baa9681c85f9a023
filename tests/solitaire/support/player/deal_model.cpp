/*
 * Plays Klondike on a compact copy of a deal, so that moves can be tried without touching the
 * table. OfDeck or OfTable builds the deal, the Add methods list moves, and Play carries one out:
 * Lift takes up the cards and turns over what they uncover, then AutoFoundation sends home what
 * may go by itself. Cards are ids from 0 to 51, thirteen to a suit, so id / 13 is the suit and a
 * set of cards fits in 64 bits. Family and the hashes let deals be grouped and compared cheaply.
 */
#include "tests/solitaire/support/player/deal_model.h"

#include <algorithm>

#include "foundation/config/game_config_controller.h"
#include "solitaire/cards/card.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/hints/hint_manager.h"
#include "solitaire/hints/test_card_logic_manager.h"

namespace frellow::Solitaire {
namespace {

using Kind = PlannedMove::Kind;

std::uint64_t HashOf(const auto& numbers, std::uint64_t seed) {
    constexpr std::uint64_t kPrime = 1'099'511'628'211;
    // The 1 keeps card 0 from vanishing: in a column with nothing face down the seed is 0, and a
    // lone card 0 would otherwise hash like an empty column.
    for (const int number : numbers) seed = seed * kPrime + number + 1;
    return RandomSource(seed).Next();
}

}  // namespace

// Where the goal wants cards in the columns, nothing goes home by itself. That initialiser reads
// mode_ and zone_, so both must be declared before hasAutoFoundation_.
DealModel::DealModel(const GoalDefinition& goal, int drawCount, bool hasAutoFoundation)
    : mode_(goal.GetModeGame()),
      wanted_(goal.params.cards),
      zone_(goal.params.targetZone),
      drawCount_(drawCount),
      hasAutoFoundation_(hasAutoFoundation && (mode_ != EndGameMode::MoveCardToTarget || zone_ != TargetZone::TABLEAU)),
      hasLimit_(goal.params.moveLimit > 0 || goal.params.timeLimit > 0) {}

// Deals column by column, not row by row: the first card makes the first column, the next two the
// second, and so on for 28 cards. The rest form the stock, with the deck's last card on top.
DealModel DealModel::OfDeck(std::span<const CardTpl> deck, const GoalLevelData& level, bool hasAutoFoundation) {
    DealModel deal(level.goal, level.flip3Card ? 3 : 1, hasAutoFoundation);
    auto next = deck.begin();
    for (int number = 1; Column & column : deal.columns_) {
        column.faceDown = number - 1;
        for (int position = 1; position <= number; ++position) {
            const Id card = IdOf(*next++);
            column.cards.Add(card);
            if (position < number && level.goal.params.PlacesCoin(number, position)) deal.coins_ |= Bit(card);
        }
        ++number;
    }
    while (next != deck.end()) deal.stock_.Add(IdOf(*next++));
    deal.stockOrder_ = deal.stock_;
    deal.AutoFoundation();
    return deal;
}

DealModel DealModel::OfTable() {
    GameManager& game = *GameManager::Instance();
    DealModel deal(game.Goal().goal, SnapManager::FlipCardAmount(),
                   GameConfigController::Instance()->enable_auto_pull == 1);
    const auto copy = [](const CardSet& cards, auto& pile) {
        for (const Card* card : cards) pile.Add(IdOf(card->GetCardValue()));
    };

    for (int index = 0; const SnapManager* column : game.GetTableauSnapManagers()) {
        copy(column->AttachedCards(), deal.columns_[index].cards);
        deal.columns_[index++].faceDown = column->GetFaceDownCardCount();
    }
    for (const SnapManager* foundation : game.GetFoundationSnapManagers()) {
        const Card* top = foundation->GetTopCard();
        if (top) deal.foundations_[static_cast<int>(top->GetCardValue().suit)] = top->Value();
    }
    copy(game.StockSnapManager().AttachedCards(), deal.stock_);
    copy(game.TalonSnapManager().AttachedCards(), deal.talon_);
    copy(game.StockSnapManager().CardOrderTracker().SortCurrentCards(game.AllCards()), deal.stockOrder_);
    for (const Card* card : game.AllCards()) {
        if (card->HasTravelCoin()) deal.coins_ |= Bit(IdOf(card->GetCardValue()));
    }
    return deal;
}

DealModel DealModel::Guess(RandomSource& random) const {
    DealModel guess = *this;
    std::vector<Id*> places;
    for (auto& [cards, faceDown] : guess.columns_) {
        for (int index = 0; index < faceDown; ++index) places.push_back(&cards[index]);
    }
    for (int index = 0; index < stock_.Count(); ++index) places.push_back(&guess.stock_[index]);

    // Sorting forgets where the cards really lie. A coin is in view, so it stays in its place.
    std::vector<Id> unseen;
    for (const Id* place : places) unseen.push_back(*place);
    std::ranges::sort(unseen);
    guess.coins_ = 0;
    for (Id* place : places) {
        const auto card = unseen.begin() + random.Range(0, static_cast<int>(unseen.size()));
        // This must come before the place is overwritten, while it still names the card that had
        // the coin. The coin then passes to the newcomer.
        if (coins_ & Bit(*place)) guess.coins_ |= Bit(*card);
        *place = *card;
        unseen.erase(card);
    }
    return guess;
}

int DealModel::FaceDownCount() const {
    int count = 0;
    for (const Column& column : columns_) count += column.faceDown;
    return count;
}

// Asks the game's own hint search, on a copy that holds just the top card of a foundation. A
// limit, or any card in reserve, rules out a dead end at once.
bool DealModel::IsDeadEnd() const {
    if (hasLimit_ || Reserve() > 0) return false;

    GameData board;
    for (int index = 0; const Column& column : columns_) {
        SnapData& copy = board.tableaus[index++];
        for (const Id card : column.cards) {
            copy.Add({FaceOf(card), copy.Count() < column.faceDown ? CardState::FACE_DOWN : CardState::FACE_UP});
        }
    }
    for (int suit = 0; suit < kSuitCount; ++suit) {
        const CardTpl top{foundations_[suit], static_cast<CardSuit>(suit)};
        if (top.IsValid()) board.foudations[suit].Add({top, CardState::FACE_UP});
    }
    return !HintManager::HintFrom(TestCardLogicManager::Search(board));
}

void DealModel::AddColumnMoves(Id card, bool mayStartColumn, std::vector<PlannedMove>& moves) const {
    const CardTpl face = FaceOf(card);
    for (const Column& column : columns_) {
        if (!column.cards.IsEmpty()) {
            const CardTpl top = FaceOf(column.cards.Last());
            if (BuildsDown(top, face)) moves.push_back({Kind::OntoCard, face, top});
        } else if (face.value == kKing && std::exchange(mayStartColumn, false)) {
            // The exchange clears the flag, so two empty columns give one move, as they are the
            // same to a King.
            moves.push_back({Kind::ToEmptyColumn, face});
        }
    }
}

void DealModel::AddTalonMoves(std::vector<PlannedMove>& moves) const {
    if (talon_.IsEmpty()) return;
    if (FitsFoundation(talon_.Last())) moves.push_back({Kind::ToFoundation, FaceOf(talon_.Last())});
    AddColumnMoves(talon_.Last(), true, moves);
}

void DealModel::AddTableMoves(std::vector<PlannedMove>& moves) const {
    for (const auto& [cards, faceDown] : columns_) {
        if (cards.IsEmpty()) continue;
        if (FitsFoundation(cards.Last())) moves.push_back({Kind::ToFoundation, FaceOf(cards.Last())});

        // Splitting a run only swaps a card for its twin, which is of use when that card can then go home.
        for (int index = faceDown; index < cards.Count(); ++index) {
            // A King at the bottom of its column, index 0, may not start another column, which
            // would change nothing.
            if (index == faceDown || FitsFoundation(cards[index - 1])) AddColumnMoves(cards[index], index > 0, moves);
        }
    }
    for (int suit = 0; suit < kSuitCount; ++suit) {
        if (foundations_[suit] > 0)
            AddColumnMoves(IdOf({foundations_[suit], static_cast<CardSuit>(suit)}), true, moves);
    }
}

void DealModel::Play(const PlannedMove& move) {
    if (move.kind == Kind::Draw) {
        Draw();
    } else if (move.kind == Kind::ToFoundation) {
        Lift(IdOf(move.card));
        ++foundations_[static_cast<int>(move.card.suit)];
    } else {
        // The result is used unchecked, so a move that fits no column must not get here.
        Column& destination = *std::ranges::find_if(columns_, [&move](const Column& column) {
            return column.cards.IsEmpty() ? move.kind == Kind::ToEmptyColumn : FaceOf(column.cards.Last()) == move.onto;
        });
        for (const Id card : Lift(IdOf(move.card))) destination.cards.Add(card);
    }
    AutoFoundation();
}

void DealModel::Draw() {
    if (stock_.IsEmpty()) {
        std::uint64_t waiting = 0;
        for (const Id card : talon_) waiting |= Bit(card);
        const auto putBack = [&](Id card) {
            if (waiting & Bit(card)) stock_.Add(card);
            waiting &= ~Bit(card);
        };
        // Cards that stockOrder_ does not list, such as one that Guess swapped in from a column,
        // follow afterwards from the talon's top down.
        for (const Id card : stockOrder_) putBack(card);
        for (int index = talon_.Count() - 1; index >= 0; --index) putBack(talon_[index]);
        talon_.Truncate(0);
    }

    // The drawn cards keep their order: the stock's top card becomes the talon's.
    const int left = std::max(stock_.Count() - drawCount_, 0);
    // Drawing three from 24 leaves 21, and places 21 to 23 move over. When only two are left, both
    // are drawn.
    for (int index = left; index < stock_.Count(); ++index) talon_.Add(stock_[index]);
    stock_.Truncate(left);
}

/// Takes a card and those on it from wherever they lie, and turns up what that uncovers.
DealModel::Pile DealModel::Lift(Id card) {
    Pile lifted;
    for (auto& [cards, faceDown] : columns_) {
        const int index = static_cast<int>(std::find(cards.begin() + faceDown, cards.end(), card) - cards.begin());
        if (index == cards.Count()) continue;
        for (int above = index; above < cards.Count(); ++above) lifted.Add(cards[above]);
        cards.Truncate(index);
        // When the whole run goes, the card below turns up and its coin is collected: with three
        // face down, faceDown drops to 2 and cards[2] is the one.
        if (index == faceDown && faceDown > 0) coins_ &= ~Bit(cards[--faceDown]);
        return lifted;
    }

    if (!talon_.IsEmpty() && talon_.Last() == card) {
        talon_.Truncate(talon_.Count() - 1);
    } else {
        // The card was in no column and not on the talon, so it must be a foundation's top card.
        // The mark stops AutoFoundation from sending it straight back.
        --foundations_[card / kKing];
        takenBack_ |= Bit(card);
    }
    lifted.Add(card);
    return lifted;
}

/// The table sends the cards one at a time and in its own order, which makes no difference to where it ends.
void DealModel::AutoFoundation() {
    // One card sent home can let another fit, so the passes repeat until one sends nothing.
    for (bool hasSent = hasAutoFoundation_; hasSent;) {
        hasSent = !talon_.IsEmpty() && SendHomeIfItFits(talon_.Last());
        for (const Column& column : columns_) {
            hasSent |= !column.cards.IsEmpty() && SendHomeIfItFits(column.cards.Last());
        }
    }
}

bool DealModel::SendHomeIfItFits(Id card) {
    if (!FitsFoundation(card) || (takenBack_ & Bit(card))) return false;
    Lift(card);
    ++foundations_[card / kKing];
    return true;
}

// Builds a number in base 7 with one digit for a column. At most six cards lie face down in a
// column, so different counts cannot give the same number.
std::uint32_t DealModel::Family() const {
    std::uint32_t family = Reserve();
    for (const Column& column : columns_) family = family * kColumnCount + column.faceDown;
    return family;
}

std::uint64_t DealModel::Hash() const {
    // The two seeds differ, so the same cards hash differently in the stock and in the talon.
    return LayoutHash() + HashOf(stock_, kDeckSize) + HashOf(talon_, kDeckSize + 1);
}

// When three are drawn at a time, the stock's count decides which cards come up, so it goes into
// the seed. When one is drawn, it is left out.
std::uint64_t DealModel::LayoutHash() const {
    // The reserve holds the cards that are in neither.
    std::uint64_t hash = HashOf(foundations_, kDeckSize + 2 + (drawCount_ > 1 ? stock_.Count() : 0));
    // The hashes are added and not chained, so the order of the columns drops out.
    for (const Column& column : columns_) hash += HashOf(column.cards, column.faceDown);
    return hash;
}

}  // namespace frellow::Solitaire
