/*
 * Maps the remote configuration's records to and from JSON members, one Transfer overload per
 * record, with each member named like its field. The nested cooldown schedule takes one more step:
 * its lists are read as lists of optionals, and the null entries are then dropped, so code that
 * uses a schedule never meets one.
 */
#include "foundation/config/config_records.h"

#include "foundation/core/json_archive.h"
#include "foundation/records/ace_card_type.h"

namespace frellow {
namespace {

// Keeps the order of the entries that hold a value. A list of nulls gives an empty vector.
template <class T>
std::vector<T> WithoutNulls(const std::vector<std::optional<T>>& list) {
    std::vector<T> values;
    for (const std::optional<T>& entry : list) {
        if (entry) values.push_back(*entry);
    }
    return values;
}

}  // namespace

// The three inherited fields sit beside `unlimitedTime` in one flat JSON object, not in a nested
// one.
void Transfer(JsonArchive& json, ClassicStaminaConfigData& record) {
    json.Field("maxStamina", record.maxStamina);
    json.Field("recoveryTime", record.recoveryTime);
    json.Field("goldRecoveryFull", record.goldRecoveryFull);
    json.Field("unlimitedTime", record.unlimitedTime);
}

void Transfer(JsonArchive& json, ReviveBonusConfig& record) {
    json.Field("bonusTime", record.bonusTime);
    json.Field("bonusMove", record.bonusMove);
}

void Transfer(JsonArchive& json, LevelData& record) {
    json.Field("swap", record.swap);
    json.Field("remove", record.remove);
}

void Transfer(JsonArchive& json, FreeGoldShopConfig& record) {
    json.Field("goldNumber", record.goldNumber);
    json.Field("cooldownTime", record.cooldownTime);
}

void Transfer(JsonArchive& json, FreeGoldGameplayConfig& record) {
    json.Field("goldNumber", record.goldNumber);
    json.Field("timeOnScreen", record.timeOnScreen);
    json.Field("levelStart", record.levelStart);
    json.Field("levelInterval", record.levelInterval);
    json.Field("timeFromStart", record.timeFromStart);
}

void Transfer(JsonArchive& json, HideCardConfig& record) {
    json.Field("level", record.level);
    json.Field("numberAceCard", record.numberAceCard);
    json.Field("numberKCard", record.numberKCard);
}

void Transfer(JsonArchive& json, OfferSeedData& record) {
    json.Field("offerId", record.offerId);
    json.Field("percent", record.percent);
}

void Transfer(JsonArchive& json, VersionInfo& record) {
    json.Field("latestVersion", record.latestVersion);
    json.Field("forceUpdate", record.forceUpdate);
}

void Transfer(JsonArchive& json, InterCooldownLevelEntry& record) {
    json.Field("from_level", record.from_level);
    json.Field("initial_cooldown", record.initial_cooldown);
    json.Field("regular_cooldown", record.regular_cooldown);
}

void Transfer(JsonArchive& json, InterCooldownDayEntry& record) {
    json.Field("from_day", record.from_day);
    // The archive works on a list of optionals because a plain InterCooldownLevelEntry has no way
    // to stand for null. The detour starts from the record's present levels.
    std::vector<std::optional<InterCooldownLevelEntry>> levels(record.levels.begin(), record.levels.end());
    json.Field("levels", levels);
    record.levels = WithoutNulls(levels);
}

void Transfer(JsonArchive& json, ProgressRewardElement& record) {
    json.Field("level", record.level);
    json.Field("cardTypeAsString", record.cardTypeAsString);
    json.Field("cardType", record.cardType);
}

std::optional<std::vector<InterCooldownDayEntry>> ParseCooldownSchedule(std::string_view text) {
    const auto days = ParseJson<std::vector<std::optional<InterCooldownDayEntry>>>(text);
    // Nothing and an empty schedule stay distinct: "null" gives nullopt, while "[]" and "[null]"
    // both give an empty list.
    return days ? std::optional(WithoutNulls(*days)) : std::nullopt;
}

}  // namespace frellow
