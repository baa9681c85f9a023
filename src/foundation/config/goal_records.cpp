/*
 * Reads level goals from JSON and makes sure each can be played on the deal. The Transfer
 * overloads fill the records, and MakePlayable then checks a goal against the deck and the seven
 * columns. A goal that asks for too many cards is trimmed, and one that can't work is replaced by
 * the level's built-in goal. Both cases are logged with the level and the key.
 */
#include "foundation/config/goal_records.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "foundation/core/json_archive.h"

namespace frellow {
namespace {

// The deck and the deal that a goal is played on: column k of the seven is dealt k cards, its last face up.
constexpr int kColumnCount = 7;
constexpr int kHighestValue = 13;
constexpr int kCardsOfAValue = 4;
constexpr int kCardsOfASuit = 13;
constexpr int kDeckSize = 52;

/// How many cards of the deck the goal can count.
int CardsHeld(const CardNewGoal& cards) {
    if (cards.cardValue > 0) return cards.cardValue <= kHighestValue ? kCardsOfAValue : 0;
    if (cards.cardSuit == CardSuit::NONE) return kDeckSize;
    return EnumOfNumber<CardSuit>(static_cast<int>(cards.cardSuit)) ? kCardsOfASuit : 0;
}

/// Warns of every coin that no card of the deal would carry.
void WarnOfCoinsOffTheTable(const GoalParams& params, int level, std::string_view key) {
    for (const auto& [column, positions] : params.coinPlacements) {
        for (const int position : positions) {
            // Column k holds k cards, so column 3 has positions 1 to 3 and a coin at position 4 is
            // reported. The placement stays in the goal; this only warns.
            if (column >= 1 && column <= kColumnCount && position >= 1 && position <= column) continue;
            Log::Warning("[Level {}] {}: no card lies at column {}, position {}, so no coin is placed there.", level,
                         key, column, position);
        }
    }
}

/// Empty when the goal can be played, else why not. Cuts a count above what the deck holds.
std::string WhyUnplayable(GoalDefinition& goal, int level, std::string_view key) {
    GoalParams& params = goal.params;
    // GetModeGame turns an unknown type into Basic, so such a goal passes as playable.
    switch (goal.GetModeGame()) {
        case EndGameMode::Basic: return {};
        case EndGameMode::TravelCoin: {
            WarnOfCoinsOffTheTable(params, level, key);
            int coins = 0;
            int facedDown = 0;
            for (int column = 1; column <= kColumnCount; ++column) {
                for (int position = 1; position <= column; ++position) {
                    // Walks the table instead of the placements, so that coins off the table don't
                    // count and repeated entries for a column are resolved by PlacesCoin.
                    if (!params.PlacesCoin(column, position)) continue;
                    ++coins;
                    // The last card of a column is the face-up one. A coin at column 3, position 3
                    // is collected by the deal, while one at position 1 or 2 gives the player
                    // something to do.
                    facedDown += position < column;
                }
            }
            if (coins == 0) return "it places no coin on the table";
            if (facedDown == 0) return "its coins lie only on cards dealt face up, which the deal collects";
            return {};
        }
        case EndGameMode::MoveCardToTarget: {
            CardNewGoal& cards = params.cards;
            if (!EnumOfNumber<TargetZone>(static_cast<int>(params.targetZone))) {
                return fmt::format("there is no target zone {}", static_cast<int>(params.targetZone));
            }
            // Checked before CardsHeld, so that a 0 from it can only mean an unknown suit.
            if (cards.cardValue > kHighestValue)
                return fmt::format("no deck holds a card of value {}", cards.cardValue);
            const int held = CardsHeld(cards);
            if (held == 0) return fmt::format("no deck holds a card of suit {}", static_cast<int>(cards.cardSuit));
            if (cards.count <= 0) return fmt::format("it asks for {} cards", cards.count);
            // A full deck here means that any card counts. The seven face-up cards would then meet
            // a tableau goal of up to 7 before the first move; a count of 8 is accepted.
            if (held == kDeckSize && params.targetZone == TargetZone::TABLEAU && cards.count <= kColumnCount) {
                return fmt::format("the deal itself lays {} cards face up in the columns", kColumnCount);
            }
            // Asking for 6 cards of one value is cut to 4, which keeps the goal instead of falling
            // back to the built-in one.
            if (cards.count > held) {
                Log::Warning("[Level {}] {}: a deck holds only {} such cards, so the count {} is cut to {}.", level,
                             key, held, cards.count, held);
                cards.count = held;
            }
            return {};
        }
    }
    // A mode without a case above counts as playable.
    return {};
}

}  // namespace

// When a column is listed more than once, its last entry alone counts: after column 3 with
// position 1 and then column 3 with position 2, only position 2 has a coin.
bool GoalParams::PlacesCoin(int column, int position) const {
    const auto last = std::ranges::find(coinPlacements.rbegin(), coinPlacements.rend(), column, &CoinPlacement::column);
    return last != coinPlacements.rend() && std::ranges::count(last->position, position) > 0;
}

// `type` can hold a number that is no mode, so it is compared with the listed values before it is
// used.
EndGameMode GoalDefinition::GetModeGame() const {
    const auto mode = static_cast<EndGameMode>(type);
    return std::ranges::count(ValuesOf<EndGameMode>(), mode) > 0 ? mode : EndGameMode::Basic;
}

// True means the goal was kept, though its count may have been cut. The built-in goal is copied as
// it is, without a check of its own.
bool MakePlayable(GoalDefinition& goal, int level, std::string_view key, const GoalDefinition& builtIn) {
    const std::string why = WhyUnplayable(goal, level, key);
    if (why.empty()) return true;
    Log::Warning("[Level {}] {}: {}, so the level's built-in goal is used.", level, key, why);
    goal = builtIn;
    return false;
}

void MakePlayable(std::vector<GoalLevelData>& levels, std::string_view key, std::span<const GoalLevelData> builtIn) {
    for (GoalLevelData& level : levels) {
        // Levels are matched by id, not by place in the list. One without a built-in entry falls
        // back to the default goal. Only `goal` is replaced, so `flip3Card` keeps the value that
        // was read.
        const auto own = std::ranges::find(builtIn, level.levelId, &GoalLevelData::levelId);
        MakePlayable(level.goal, level.levelId, key, own == builtIn.end() ? GoalDefinition{} : own->goal);
    }
}

void Transfer(JsonArchive& json, CardNewGoal& record) {
    // Like any missing number, a missing suit is 0. Only a goal without "cards" takes any suit.
    if (!json.Field("cardSuit", record.cardSuit)) record.cardSuit = CardSuit{};
    json.Field("cardValue", record.cardValue);
    json.Field("count", record.count);
}

void Transfer(JsonArchive& json, CoinPlacement& record) {
    json.Field("column", record.column);
    json.Field("position", record.position);
}

void Transfer(JsonArchive& json, GoalParams& record) {
    json.Field("cards", record.cards);
    json.Field("targetZone", record.targetZone);
    json.Field("moveLimit", record.moveLimit);
    json.Field("timeLimit", record.timeLimit);
    json.Field("coinPlacements", record.coinPlacements);
}

void Transfer(JsonArchive& json, GoalDefinition& record) {
    json.Field("type", record.type);

    // Reading into an optional starts from empty terms instead of the default goal's.
    std::optional<GoalParams> params = record.params;
    // Without "params" the type just read is dropped as well, and the whole goal becomes the
    // default one.
    record = json.Field("params", params) ? GoalDefinition{record.type, *params} : GoalDefinition{};
}

void Transfer(JsonArchive& json, GoalLevelData& record) {
    json.Field("levelId", record.levelId);
    json.Field("flip3Card", record.flip3Card);
    json.Field("goal", record.goal);
}

}  // namespace frellow
