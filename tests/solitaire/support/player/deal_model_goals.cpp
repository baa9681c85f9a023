#include <algorithm>
#include <numeric>

#include "tests/solitaire/support/player/deal_model.h"

namespace frellow::Solitaire {
namespace {

// What stands between the player and a card, in points of distance.
constexpr int kPerFaceDownCard = 12;
constexpr int kInReserve = 8;
constexpr int kUnderARun = 4;
constexpr int kOneMove = 3;

/// What any card left in the stock or the talon adds: the fewer there are, the fewer draws lie between the useful ones.
constexpr int kPerReserveCard = 4;

/// How much more the goal counts than opening up the table.
constexpr int kGoalWeight = 3;

template <class Costs>
int SumOfCheapest(Costs costs, int count) {
    std::ranges::sort(costs);
    return std::accumulate(costs.begin(), costs.begin() + std::clamp<int>(count, 0, std::ssize(costs)), 0);
}

}  // namespace

bool DealModel::IsSolved() const {
    switch (mode_) {
        case EndGameMode::TravelCoin: return coins_ == 0;
        case EndGameMode::MoveCardToTarget: return WantedCardsInPlace() >= wanted_.count;
        case EndGameMode::Basic: break;
    }
    return FaceDownCount() == 0;
}

bool DealModel::IsWanted(Id card) const {
    const CardTpl face = FaceOf(card);
    return wanted_.Counts(face.value, face.suit);
}

int DealModel::WantedCardsInPlace() const {
    int found = 0;
    if (zone_ == TargetZone::FOUNDATIONS) {
        for (Id card = 0; card < kDeckSize; ++card)
            found += card % kKing < foundations_[card / kKing] && IsWanted(card);
        return found;
    }
    for (const auto& [cards, faceDown] : columns_) {
        for (int index = faceDown; index < cards.Count(); ++index) found += IsWanted(cards[index]);
    }
    return found;
}

int DealModel::Distance() const {
    // The square makes the long columns come first.
    int distance = Reserve() * kPerReserveCard;
    for (const Column& column : columns_) distance += column.faceDown * (kPerFaceDownCard + column.faceDown);
    if (mode_ == EndGameMode::TravelCoin) distance += kGoalWeight * CoinDistance();
    if (mode_ == EndGameMode::MoveCardToTarget) distance += kGoalWeight * CardGoalDistance();
    return distance;
}

int DealModel::CoinDistance() const {
    int distance = 0;
    for (const auto& [cards, faceDown] : columns_) {
        int deepest = 0;
        while (deepest < faceDown && !(coins_ & Bit(cards[deepest]))) ++deepest;
        distance += (faceDown - deepest) * kPerFaceDownCard;
    }
    return distance;
}

int DealModel::CardGoalDistance() const {
    const bool wantsFoundations = zone_ == TargetZone::FOUNDATIONS;
    std::array<int, kDeckSize> costs{};
    if (!wantsFoundations) costs.fill(kInReserve);
    for (const Id card : stock_) costs[card] = kInReserve;
    for (const Id card : talon_) costs[card] = kInReserve;
    for (const auto& [cards, faceDown] : columns_) {
        for (int index = 0; index < cards.Count(); ++index) {
            const int wayHome = kOneMove + (index < cards.Count() - 1 ? kUnderARun : 0);
            costs[cards[index]] = std::max(faceDown - index, 0) * kPerFaceDownCard + (wantsFoundations ? wayHome : 0);
        }
    }

    // A card goes home only after the lower ones of its suit.
    std::vector<int> wantedCosts;
    const bool countsLowerCards = wantsFoundations && wanted_.cardValue > 0;
    for (Id card = 0; card < kDeckSize; ++card) {
        if (!IsWanted(card)) continue;
        const int first = countsLowerCards ? card - card % kKing : card;
        wantedCosts.push_back(std::accumulate(costs.begin() + first, costs.begin() + card + 1, 0));
    }
    if (wantsFoundations && !countsLowerCards) wantedCosts.resize(std::clamp(wanted_.count, 0, kKing));
    return SumOfCheapest(std::move(wantedCosts), wanted_.count);
}

}  // namespace frellow::Solitaire
