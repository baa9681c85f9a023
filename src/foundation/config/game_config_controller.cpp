/*
 * Reads single remote keys as text, number or truth value, and answers questions about a level
 * from the lists in the configuration. The typed readers all go through ReadRemote, which turns a
 * missing key or a failed conversion into a log line and the default. The level queries look at
 * the current lists on each call, so they follow whatever the last apply put there.
 */
#include "foundation/config/game_config_controller.h"

#include <algorithm>
#include <array>

#include "engine/core/strings.h"
#include "platform/build_info.h"
#include "platform/cloud/remote_config.h"

namespace frellow {
namespace {

// Shared by isTestMode and SetTestMode through RunLocal, so both work without a controller
// instance.
struct TestMode {
    bool isOn = false;
};

/// Gives what `convert` makes of the key's text, or the default when there is no such key or it throws.
template <class T, class Convert>
T ReadRemote(std::string_view key, T defaultValue, Convert convert) {
    try {
        if (const std::optional<std::string> text = Use<RemoteConfig>().Value(key)) return convert(*text);
        Log::Warning("[FirebaseRemoteConfigService] Cannot get `{}` from Firebase", key);
    } catch (const std::exception& error) {
        Log::Error("[FirebaseRemoteConfigService] Error: {0}", error.what());
    }
    return defaultValue;
}

}  // namespace

// The values are copied twice: the base holds those in use, and `sceneValues_` keeps the shipped
// ones for Apply to pass on beside them.
GameConfigController::GameConfigController(const GameConfig& sceneValues)
    : GameConfig(sceneValues), sceneValues_(sceneValues) {}

std::string GameConfigController::GetRemoteString(std::string_view key, std::string_view defaultValue) {
    const std::string text = ReadRemote(key, std::string(), std::identity());
    // A key that exists but holds an empty text also gives the default.
    return text.empty() ? std::string(defaultValue) : text;
}

int GameConfigController::GetRemoteInt(std::string_view key, int defaultValue) {
    return ReadRemote(key, defaultValue, [key](const std::string& text) {
        const std::optional<std::int64_t> number = Strings::ParseInt64(text);
        if (!number) throw std::invalid_argument(fmt::format("`{}` is not a whole number.", key));
        return static_cast<int>(*number);
    });
}

bool GameConfigController::GetRemoteBool(std::string_view key, bool defaultValue) {
    // Case and surrounding blanks don't matter, so " Yes " is true. A blank text is false, not the
    // default; a word in neither list, such as "2", gives the default.
    return ReadRemote(key, defaultValue, [key](const std::string& text) {
        static constexpr std::array kYes{"1", "true", "t", "yes", "y", "on"};
        static constexpr std::array kNo{"0", "false", "f", "no", "n", "off", ""};
        const auto isText = [&text](const char* word) { return Strings::EqualsIgnoreCase(Strings::Trim(text), word); };
        if (std::ranges::any_of(kYes, isText)) return true;
        if (std::ranges::any_of(kNo, isText)) return false;
        throw std::invalid_argument(fmt::format("`{}` is not a truth value.", key));
    });
}

bool GameConfigController::isTestAPK() {
    return RunLocal<BuildInfo>().isTestBuild;
}

bool GameConfigController::isTestMode() {
    return RunLocal<TestMode>().isOn;
}

void GameConfigController::SetTestMode(bool isOn) {
    RunLocal<TestMode>().isOn = isOn;
}

// With duplicate entries for a level the first one counts. The pointer leads into
// `level_goal_config` and must not be kept across a change of that list.
const GoalLevelData* GameConfigController::FindGoal(int level) const {
    const auto entry = std::ranges::find(level_goal_config, level, &GoalLevelData::levelId);
    return entry == level_goal_config.end() ? nullptr : &*entry;
}

GoalLevelData GameConfigController::GetGoalConfig(int level) const {
    // Only the goal is taken over, and the fixes below touch this copy alone. A level without an
    // entry gets the default goal.
    GoalLevelData copy{.levelId = level};
    if (const GoalLevelData* entry = FindGoal(level)) copy.goal = entry->goal;

    GoalParams& params = copy.goal.params;
    // A time limit of 120 with a move limit of 50 leaves 120 and 0.
    if (params.timeLimit > 0 && params.moveLimit > 0) {
        Log::Warning("[Level {0}] Both timeLimit and moveLimit are set. Prioritizing timeLimit, setting moveLimit = 0.",
                     level);
        params.moveLimit = 0;
    }
    if (params.cards.cardValue > 0 && params.cards.cardSuit != CardSuit::NONE) {
        Log::Warning(
            "[Level {0}] Both cardValue ({1}) and cardSuit ({2}) are set. Prioritizing cardValue, setting cardSuit = "
            "NONE.",
            level, params.cards.cardValue, NameOf(params.cards.cardSuit));
        params.cards.cardSuit = CardSuit::NONE;
    }
    return copy;
}

bool GameConfigController::IsLevelApplyFlip3Cards(int level) const {
    // Asks the list entry itself, because the copy from GetGoalConfig doesn't carry the flag.
    const GoalLevelData* entry = FindGoal(level);
    return entry && entry->flip3Card;
}

int GameConfigController::GetFlipCardAmount(int level) const {
    return IsLevelApplyFlip3Cards(level) ? 3 : 1;
}

bool GameConfigController::IsLevelApplyHardIcon(int level) const {
    return std::ranges::find(levelApplyHardIcon, level) != levelApplyHardIcon.end();
}

}  // namespace frellow
