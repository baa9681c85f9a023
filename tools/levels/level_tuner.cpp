/*
 * Grades each level, then looks for a deck on which the fair player's wins fall within the band of
 * that grade. Tune calls GradeOf once, then Try on the level's own deck and on the spare ones
 * until one passes. GradeOf remembers the rules it has met and Tune uses up spare decks, so a
 * result depends on the levels tuned before it.
 */
#include "tools/levels/level_tuner.h"

#include <algorithm>
#include <stdexcept>

#include "flow/levels/hide_card_controller.h"
#include "foundation/core/json_archive.h"
#include "tests/solitaire/support/level_decks.h"
#include "tests/solitaire/support/level_rules.h"
#include "tests/solitaire/support/player/fair_player.h"

namespace frellow::Solitaire {
namespace {

constexpr int kWelcomeLevels = 10;

/// A goal that the fair player meets sooner than this is over before it has begun.
constexpr int kShortestPar = 20;

/// How many tries in a hundred the fair player should win, and the most moves that its middling win may take.
struct Band {
    int least;
    int most;
    int longestPar;
};

// A usual level 37 gets 80 - 27 / 5 = 75, so 75 to 95 wins in a hundred pass. From level 110 on,
// the floor of 60 holds.
Band BandOf(Grade grade, int level) {
    if (grade == Grade::Gentle) return {90, 100, 75};
    if (grade == Grade::Hard) return {30, 55, 130};

    // From four wins in five after the welcome, down to three in five.
    const int least = std::max(80 - (level - kWelcomeLevels) / 5, 60);
    return {least, least + 20, 110};
}

}  // namespace

void Transfer(JsonArchive& json, Curve& record) {
    json.Field("level_goal_config", record.level_goal_config);
    json.Field("hideCardConfig", record.hideCardConfig);
    json.Field("levelApplyHardIcon", record.levelApplyHardIcon);
    json.Field("enable_auto_pull", record.enable_auto_pull);
}

LevelTuner::LevelTuner(Curve curve) : curve_(std::move(curve)) {
    for (int deck = 1; deck <= kShippedLevels; ++deck) {
        // A deck whose number is a level of the curve never becomes a spare, even if that level
        // later trades it away.
        if (std::ranges::count(curve_.level_goal_config, deck, &GoalLevelData::levelId) == 0) {
            spareDecks_.push_back(deck);
        }
    }
}

TunedLevel LevelTuner::Tune(const GoalLevelData& level) {
    const Grade grade = GradeOf(level);
    if (const std::optional<TunedLevel> tuned = Try(level, grade, level.levelId)) return *tuned;
    for (const int deck : spareDecks_) {
        if (const std::optional<TunedLevel> tuned = Try(level, grade, deck)) {
            // Erasing invalidates the loop's iterators, so the return has to follow at once.
            std::erase(spareDecks_, tuned->deck);
            return *tuned;
        }
    }
    throw std::runtime_error(fmt::format("No deck suits level {}.", level.levelId));
}

Grade LevelTuner::GradeOf(const GoalLevelData& level) {
    bool bringsInARule = false;
    // Runs before the check for hard levels and goes through all the rules, so a rule first met on
    // a hard level no longer makes a later one gentle.
    for (const std::string_view rule : RulesOf(level, BurialOf(level.levelId) != nullptr)) {
        bringsInARule |= rulesMet_.insert(rule).second;
    }
    if (IsHard(level.levelId)) return Grade::Hard;
    return level.levelId <= kWelcomeLevels || bringsInARule || IsHard(level.levelId - 1) ? Grade::Gentle : Grade::Usual;
}

std::optional<TunedLevel> LevelTuner::Try(GoalLevelData level, Grade grade, int deck) const {
    std::vector<CardTpl> cards = ShippedLevel(deck).deck;
    // The burial is looked up by level, not by deck, so it stays with the level when the deck is
    // traded.
    if (const HideCardConfig* burial = BurialOf(level.levelId)) cards = HideCardController::Process(*burial, cards);
    const DealModel deal = DealModel::OfDeck(cards, level, curve_.enable_auto_pull == 1);

    const Band band = BandOf(grade, level.levelId);
    const Par par(deal, Par::kTries * (100 - band.least) / 100);
    if (par.Moves() < kShortestPar || par.Moves() > band.longestPar) return std::nullopt;
    // Changes only this call's copy of the level. The win rate below is then taken under the new
    // limit, not the designed one.
    level.goal.params = par.Limit(level.goal.params);
    const int winPercent = par.WinPercent(level.goal.params);
    if (winPercent < band.least || winPercent > band.most) return std::nullopt;

    const std::optional<Plan> plan = FindPlan(deal);
    if (!plan || std::ssize(*plan) > par.Moves()) return std::nullopt;
    return TunedLevel{level, grade, deck, winPercent, par.Moves(), static_cast<int>(plan->size())};
}

const HideCardConfig* LevelTuner::BurialOf(int level) const {
    const auto burial = std::ranges::find(curve_.hideCardConfig, level, &HideCardConfig::level);
    return burial == curve_.hideCardConfig.end() ? nullptr : &*burial;
}

bool LevelTuner::IsHard(int level) const {
    return std::ranges::count(curve_.levelApplyHardIcon, level) > 0;
}

}  // namespace frellow::Solitaire
