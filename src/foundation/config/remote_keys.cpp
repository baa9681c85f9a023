#include "foundation/config/remote_keys.h"

#include <algorithm>
#include <functional>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/config/try_step.h"
#include "foundation/core/fb_utils.h"
#include "foundation/core/json_archive.h"
#include "foundation/host.h"
#include "foundation/locale/localization_manager.h"

/// A key and the field of the same name.
#define KEY(field) #field, config.field

/// The same with the value that the game ships with.
#define KEY_OR_BUILT_IN(field) #field, config.field, scene.field

namespace frellow {
namespace {

void Read(const char* key, int& field) {
    field = GameConfigController::GetRemoteInt(key, field);
}

void Read(const char* key, bool& field) {
    field = GameConfigController::GetRemoteBool(key, field);
}

void Read(const char* key, std::string& field) {
    field = GameConfigController::GetRemoteString(key, field);
}

/// Says why the remote value of a key was set aside, as a failed parse does.
void WarnSetAside(const char* key, std::string_view why) {
    Log::Warning("[GameConfigController] Failed to parse {}: {}", key, why);
}

/// For a number that counts, prices or times something, or pays for it: a value below `least`, as one that was cut
/// to 32 bits may be, would take from the player, and gives way to the built-in one.
void ReadAtLeast(int least, const char* key, int& field, int builtIn) {
    const int value = GameConfigController::GetRemoteInt(key, field);
    if (value >= least || value == field) {
        field = value;
    } else {
        WarnSetAside(key, fmt::format("{} is below {}, so the built-in value is used", value, least));
        field = builtIn;
    }
}

/// Unlike every other key, a partner's switch is off when it is missing.
void ReadPartnerSwitch(const char* key, bool& field) {
    field = GameConfigController::GetRemoteInt(key, 0) != 0;
}

/// Empty when a reader could use the value, else why not.
template <class T>
std::string_view WhyUnusable(const T&) {
    return {};
}

std::string_view WhyUnusable(const ClassicStaminaConfigData& lives) {
    if (lives.maxStamina <= 0) return "it gives no lives";
    if (lives.recoveryTime < 0 || lives.goldRecoveryFull < 0 || lives.unlimitedTime < 0)
        return "it holds a number below 0";
    return {};
}

std::string_view WhyUnusable(const ReviveBonusConfig& revive) {
    return revive.bonusTime > 0 && revive.bonusMove > 0 ? "" : "a revive would add no time or no moves";
}

std::string_view WhyUnusable(const FreeGoldShopConfig& gold) {
    return gold.goldNumber >= 0 && gold.cooldownTime >= 0 ? "" : "it holds a number below 0";
}

std::string_view WhyUnusable(const FreeGoldGameplayConfig& gold) {
    const bool isUsable =
        gold.goldNumber >= 0 && gold.timeOnScreen >= 0 && gold.levelInterval >= 0 && gold.timeFromStart >= 0;
    return isUsable ? "" : "it holds a number below 0";
}

/// The least and the most gold for a win.
std::string_view WhyUnusable(const std::vector<std::optional<int>>& range) {
    if (range.size() != 2) return "it does not hold two numbers";
    if (!range[0] || !range[1]) return "it holds a null";
    if (*range[0] < 0) return "a win would take gold";
    return *range[0] <= *range[1] ? "" : "its least is above its most";
}

template <class T>
std::string_view WhyUnusable(const std::optional<T>& value) {
    return value ? WhyUnusable(*value) : "";
}

/// The text of a JSON key, or nothing when it is blank, which keeps the field.
std::optional<std::string> JsonText(const char* key) {
    std::string text = GameConfigController::GetRemoteString(key);
    if (!Strings::IsBlank(text)) return text;
    if (!text.empty()) WarnSetAside(key, "the text is blank, so the value is kept");
    return std::nullopt;
}

/// A blank text keeps the field. Without a built-in value "null" empties the field; with one, "null" and a value
/// that no reader could use give way to it. Gives whether the text was read. Throws JsonError.
template <class T>
bool ReadJson(const char* key, T& field, const std::type_identity_t<std::optional<T>>& builtIn = std::nullopt) {
    const std::optional<std::string> text = JsonText(key);
    if (!text) return false;
    std::optional<T> value = ParseJson<T>(*text);
    const std::string_view whyUnusable = value ? WhyUnusable(*value) : "it is null";
    if (whyUnusable.empty()) {
        field = std::move(*value);
    } else if (builtIn) {
        WarnSetAside(key, fmt::format("{}, so the built-in value is used", whyUnusable));
        field = *builtIn;
    } else {
        field = {};
    }
    return true;
}

/// Read with its nulls, so that a range with a hole gives way to the built-in one. Throws JsonError.
void ReadWinRange(GameConfig& config, const GameConfig& scene) {
    const std::vector<int>& builtIn = scene.win_coins_range;
    std::vector<std::optional<int>> range;
    if (!ReadJson("win_coins_range", range, std::vector<std::optional<int>>(builtIn.begin(), builtIn.end()))) return;
    config.win_coins_range.clear();
    for (const std::optional<int>& end : range) config.win_coins_range.push_back(end.value_or(0));
}

/// Leaves out of an offer list, each with a warning, the entries whose name is no pack's: nulls and numbers too.
template <class Offer, class Name>
void LeaveOutWhatIsNoPack(const char* key, std::vector<Offer>& offers, Name nameOf) {
    std::erase_if(offers, [&](const Offer& offer) {
        const std::string& name = std::invoke(nameOf, offer);
        if (FBUtils::ConvertStrToPackId(name) != ShopPackId::None) return false;
        WarnSetAside(key, fmt::format("\"{}\" names no pack, so it is left out", name));
        return true;
    });
}

void ApplyAdKeys(GameConfig& config) {
    config.RVAdUnits = GameConfigController::GetRemoteString("android_rv_ad_units");
    if (!config.RVAdUnits.empty()) {
        std::vector<std::string> unitIds;
        for (const std::string& piece : Strings::Split(config.RVAdUnits, ',')) {
            if (!Strings::IsBlank(piece)) unitIds.emplace_back(Strings::Trim(piece));
        }
        Use<FoundationHost>().SetRewardedAdUnits(unitIds);
    }
    Read(KEY(enableAppOpenAd));
    Read(KEY(showAppOpenAdOnFirstOpen));
    Read(KEY(allow_bannerinter));
}

void ApplyPromptKeys(GameConfig& config, const GameConfig& scene) {
    Read(KEY(rate_us_first_shown));
    Read(KEY(mistplay_enable));
    Read(KEY(Show_mistplay_level));
    Read(KEY(Hex_show_popup_level));
    ReadAtLeast(0, KEY_OR_BUILT_IN(mistplay_check_seconds));
    ReadAtLeast(1, KEY_OR_BUILT_IN(mistplay_reward));
    Read(KEY(mistplay_auto_popup_level_start));
    Read(KEY(mistplay_auto_popup_level_interval));
    ReadAtLeast(0, KEY_OR_BUILT_IN(mistplay_popup_count_in_one_session));
    Read(KEY(IAP_offer_interval));
    Read(KEY(IAP_offer_interval_v2));
    Read(KEY(countRestartToShowOffer));
}

void ApplyEconomyKeys(GameConfig& config, const GameConfig& scene) {
    // No guard: malformed lives fail the whole apply, so that it is tried again.
    ReadJson(KEY(staminaClassicModeConfig), scene.staminaClassicModeConfig);
    TryStep("Parse win range failed,", [&] { ReadWinRange(config, scene); });
    if (config.win_coins_range.size() < 2) config.win_coins_range = scene.win_coins_range;
    TryStep("[GameConfigController] Failed to parse revive_bonus_config:",
            [&] { ReadJson(KEY(revive_bonus_config), scene.revive_bonus_config); });
    TryStep("[GameConfigController] Failed to parse interstitialNeedAutoPopupNoAds24Hours:",
            [&] { ReadJson(KEY(interstitialNeedAutoPopupNoAds24Hours)); });
    ReadAtLeast(0, KEY_OR_BUILT_IN(interstitialFrequency));
    ReadAtLeast(0, KEY_OR_BUILT_IN(inter_first_appearance_cooldown_time));
    ReadAtLeast(0, KEY_OR_BUILT_IN(free_hints));
    ReadAtLeast(0, KEY_OR_BUILT_IN(free_restart));
    ReadAtLeast(0, KEY_OR_BUILT_IN(free_shuffle));
    ReadAtLeast(0, KEY_OR_BUILT_IN(free_undo));
    config.Cheat_button = 1;
    Read(KEY(canWatchAdUndo));
    Read(KEY(Subtle_Show_Pull_A));
    Read(KEY(Pull_K_Avalable));
    Read(KEY(immersive_LevelEnd_Interval));
    ReadAtLeast(0, KEY_OR_BUILT_IN(ads_ticket_default));
    Read(KEY(ads_ticket_level_start));
    ReadAtLeast(0, KEY_OR_BUILT_IN(shuffle_cost));
    ReadAtLeast(0, KEY_OR_BUILT_IN(hint_cost));
    ReadAtLeast(0, KEY_OR_BUILT_IN(undo_cost));
}

void ApplyPartnerKeys(GameConfig& config, const GameConfig& scene) {
    ReadPartnerSwitch(KEY(almedia_enable));
    Read(KEY(almedia_auto_popup_level_start));
    Read(KEY(almedia_auto_popup_level_interval));
    Read(KEY(almedia_popup_count_in_one_session));
    ReadAtLeast(0, KEY_OR_BUILT_IN(almedia_check_seconds));
    ReadAtLeast(1, KEY_OR_BUILT_IN(almedia_reward));

    ReadPartnerSwitch(KEY(vybs_enable));
    Read(KEY(vybs_auto_popup_level_start));
    Read(KEY(vybs_auto_popup_level_interval));
    Read(KEY(vybs_popup_count_in_one_session));
    ReadAtLeast(0, KEY_OR_BUILT_IN(vybs_check_seconds));
    ReadAtLeast(1, KEY_OR_BUILT_IN(vybs_reward));
    Read(KEY(enable_new_vybs_popup));
    Read(KEY(vybs_url_android));
    Read(KEY(vybs_url_ios));

    ReadPartnerSwitch(KEY(fluent_enable));
    Read(KEY(fluent_auto_popup_level_start));
    Read(KEY(fluent_auto_popup_level_interval));
    Read(KEY(fluent_popup_count_in_one_session));
    ReadAtLeast(0, KEY_OR_BUILT_IN(fluent_check_seconds));
    ReadAtLeast(1, KEY_OR_BUILT_IN(fluent_reward));
    Read(KEY(fluent_link));
}

void ApplyPlayKeys(GameConfig& config, const GameConfig& scene) {
    Read(KEY(firstShowNoAd24hDay));
    Read(KEY(enableHalloweenBundle));
    ApplyEnglishOnlyKey(config);
    Read(KEY(enable_auto_pull));
    // At 0 the player would count as stuck all the time.
    ReadAtLeast(1, KEY_OR_BUILT_IN(stuck_inactivity_seconds));
    ReadAtLeast(1, KEY_OR_BUILT_IN(stuck_deck_cycles));
}

void ApplyProgressRewards() {
    std::optional<std::vector<ProgressRewardElement>> rewards;
    ReadJson("progressReward", rewards);
    if (rewards) Use<FoundationHost>().SetProgressRewards(*rewards);
}

void ApplyStructuredKeys(GameConfigController& config, const GameConfig& scene) {
    config.UpdateLevelAdjustment();
    TryStep("Parse Progress Reward failed", ApplyProgressRewards);
    TryStep("Parse free gold failed", [&] {
        ReadJson(KEY(freeGoldShopConfig), scene.freeGoldShopConfig);
        ReadJson(KEY(freeGoldGameplayConfig), scene.freeGoldGameplayConfig);
    });
    TryStep("Parse hide card config failed", [&] { ReadJson(KEY(hideCardConfig)); });
    TryStep("Parse first time offer config failed", [&] {
        if (ReadJson(KEY(First_time_offer_order))) {
            LeaveOutWhatIsNoPack("First_time_offer_order", config.First_time_offer_order, std::identity());
        }
    });
    TryStep("Parse random seed offer config failed", [&] {
        if (ReadJson(KEY(Random_seed_offer))) {
            LeaveOutWhatIsNoPack("Random_seed_offer", config.Random_seed_offer, &OfferSeedData::offerId);
        }
    });
    TryStep("Parse Hard Icon levels config failed", [&] { ReadJson(KEY(levelApplyHardIcon)); });
    TryStep("Parse Level Goal config failed", [&] {
        if (ReadJson(KEY(level_goal_config))) {
            MakePlayable(config.level_goal_config, "level_goal_config", scene.level_goal_config);
        }
    });
    const auto readSchedule = [&config] {
        if (const std::optional<std::string> text = JsonText("inter_cooldown_schedule")) {
            config.inter_cooldown_schedule = ParseCooldownSchedule(*text);
        }
    };
    if (!TryStep("Parse inter_cooldown_schedule failed", readSchedule)) {
        config.inter_cooldown_schedule.reset();
    }
}

}  // namespace

void ApplyRemoteKeys(GameConfigController& config, const GameConfig& sceneValues) {
    ApplyAdKeys(config);
    ApplyPromptKeys(config, sceneValues);
    ApplyEconomyKeys(config, sceneValues);
    ApplyPartnerKeys(config, sceneValues);
    ApplyPlayKeys(config, sceneValues);
    if (Use<FoundationHost>().IsCloudReady()) ApplyStructuredKeys(config, sceneValues);
}

void ApplyEnglishOnlyKey(GameConfig& config) {
    Read(KEY(isEnglishOnly));
    LocalizationManager::ResolveFromRemoteConfig(config.isEnglishOnly);
}

}  // namespace frellow
