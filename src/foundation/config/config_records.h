#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The shapes of the structured remote keys. The fields' names are the JSON members.

namespace frellow {

class JsonArchive;

/// The rules of lives.
struct StaminaConfigData {
    int maxStamina = 0;

    /// Seconds for one life to come back.
    int recoveryTime = 0;

    /// The gold that a full refill costs.
    int goldRecoveryFull = 0;
};

/// The rules of lives in the classic mode.
struct ClassicStaminaConfigData : StaminaConfigData {
    int unlimitedTime = 0;
};

/// The seconds or moves that a revive adds.
struct ReviveBonusConfig {
    int bonusTime = 0;
    int bonusMove = 0;
};

/// One change to the order of the level files. Positions count from 1.
struct LevelData {
    /// Pairs of positions, as in "3-17, 4-5".
    std::string swap;

    /// Positions, as in "2, 3".
    std::string remove;
};

/// The shop's free gold, and the seconds between two claims.
struct FreeGoldShopConfig {
    int goldNumber = 0;
    int cooldownTime = 0;
};

/// The free gold offered during a level. Times are seconds.
struct FreeGoldGameplayConfig {
    int goldNumber = 0;
    int timeOnScreen = 0;
    int levelStart = 0;
    int levelInterval = 0;
    int timeFromStart = 0;
};

/// How many Aces and Kings the deal of one level buries.
struct HideCardConfig {
    int level = 0;
    int numberAceCard = 0;
    int numberKCard = 0;
};

/// The chance that the home screen offers the pack of this name.
struct OfferSeedData {
    std::string offerId;
    float percent = 0;
};

/// The newest version in the store.
struct VersionInfo {
    std::string latestVersion;
    bool forceUpdate = false;
};

/// The seconds between interstitials from one level on; -1 where it sets none.
struct InterCooldownLevelEntry {
    int from_level = 0;
    int initial_cooldown = -1;
    int regular_cooldown = -1;
};

/// The interstitial cooldowns from one day since the install on.
struct InterCooldownDayEntry {
    int from_day = 0;
    std::vector<InterCooldownLevelEntry> levels;
};

struct ProgressRewardElement;

// With these, ParseJson of "foundation/core/json_archive.h" reads each record and lists of it.
void Transfer(JsonArchive& json, ClassicStaminaConfigData& record);
void Transfer(JsonArchive& json, ReviveBonusConfig& record);
void Transfer(JsonArchive& json, LevelData& record);
void Transfer(JsonArchive& json, FreeGoldShopConfig& record);
void Transfer(JsonArchive& json, FreeGoldGameplayConfig& record);
void Transfer(JsonArchive& json, HideCardConfig& record);
void Transfer(JsonArchive& json, OfferSeedData& record);
void Transfer(JsonArchive& json, VersionInfo& record);
void Transfer(JsonArchive& json, InterCooldownLevelEntry& record);
void Transfer(JsonArchive& json, InterCooldownDayEntry& record);
void Transfer(JsonArchive& json, ProgressRewardElement& record);

/// The interstitial cooldowns of a JSON text, or nothing for "null". Null entries are left out, at either depth, as
/// entries that match no day or level are. Throws JsonError.
std::optional<std::vector<InterCooldownDayEntry>> ParseCooldownSchedule(std::string_view text);

}  // namespace frellow
