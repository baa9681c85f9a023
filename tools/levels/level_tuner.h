#pragma once

#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "foundation/config/config_records.h"
#include "foundation/config/goal_records.h"
#include "solitaire/cards/card_tpl.h"

namespace frellow::Solitaire {

/// How hard a level is meant to be. Gentle are the first ten, each that brings in a rule, and each after a hard one.
FRELLOW_ENUM(Grade, Gentle, Usual, Hard);

/// What the remote configuration says about the levels. The fields' names are its keys.
struct Curve {
    std::vector<GoalLevelData> level_goal_config;
    std::vector<HideCardConfig> hideCardConfig;
    std::vector<int> levelApplyHardIcon;
    int enable_auto_pull = 0;
};

void Transfer(JsonArchive& json, Curve& record);

/// A level with its deck chosen and its limit set, and how the two players do on it.
struct TunedLevel {
    GoalLevelData level;
    Grade grade = Grade::Usual;
    int deck = 0;
    int winPercent = 0;
    int parMoves = 0;
    int plannedMoves = 0;
};

/// Finds each level of a curve a deck that makes it as hard as it is meant to be, and sets its limit.
class LevelTuner {
public:
    explicit LevelTuner(Curve curve);

    /// Takes the curve's levels in their order. A level keeps its own deck when that suits it, and otherwise trades it
    /// for the first suitable one beyond the curve. Throws when there is none.
    TunedLevel Tune(const GoalLevelData& level);

private:
    Grade GradeOf(const GoalLevelData& level);
    std::optional<TunedLevel> Try(GoalLevelData level, Grade grade, int deck) const;
    const HideCardConfig* BurialOf(int level) const;
    bool IsHard(int level) const;

    Curve curve_;
    std::vector<int> spareDecks_;
    std::set<std::string_view> rulesMet_;
};

}  // namespace frellow::Solitaire
