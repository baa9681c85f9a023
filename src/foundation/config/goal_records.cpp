#include "foundation/config/goal_records.h"

#include <algorithm>

#include "foundation/core/json_archive.h"

namespace frellow {

bool GoalParams::PlacesCoin(int column, int position) const {
    const auto last = std::ranges::find(coinPlacements.rbegin(), coinPlacements.rend(), column, &CoinPlacement::column);
    return last != coinPlacements.rend() && std::ranges::count(last->position, position) > 0;
}

EndGameMode GoalDefinition::GetModeGame() const {
    const auto mode = static_cast<EndGameMode>(type);
    return std::ranges::count(ValuesOf<EndGameMode>(), mode) > 0 ? mode : EndGameMode::Basic;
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
    record = json.Field("params", params) ? GoalDefinition{record.type, *params} : GoalDefinition{};
}

void Transfer(JsonArchive& json, GoalLevelData& record) {
    json.Field("levelId", record.levelId);
    json.Field("flip3Card", record.flip3Card);
    json.Field("goal", record.goal);
}

}  // namespace frellow
