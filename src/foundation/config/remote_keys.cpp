#include "foundation/config/remote_keys.h"

#include <type_traits>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/config/try_step.h"
#include "foundation/core/json_archive.h"
#include "foundation/host.h"
#include "foundation/locale/localization_manager.h"

/// A key and the field of the same name.
#define KEY(field) #field, config.field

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

/// Unlike every other key, a partner's switch is off when it is missing.
void ReadPartnerSwitch(const char* key, bool& field) {
    field = GameConfigController::GetRemoteInt(key, 0) != 0;
}

/// Says why the remote value of a key was set aside, as a failed parse does.
void WarnSetAside(const char* key, std::string_view why) {
    Log::Warning("[GameConfigController] Failed to parse {}: {}", key, why);
}

/// Empty when a reader could use the value, else why not.
template <class T>
std::string_view WhyUnusable(const T&) {
    return {};
}

std::string_view WhyUnusable(const ClassicStaminaConfigData& lives) {
    return lives.maxStamina > 0 ? "" : "it gives no lives";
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

void ApplyPromptKeys(GameConfig& config) {
    Read(KEY(rate_us_first_shown));
    Read(KEY(mistplay_enable));
    Read(KEY(Show_mistplay_level));
    Read(KEY(Hex_show_popup_level));
    Read(KEY(mistplay_check_seconds));
    Read(KEY(mistplay_reward));
    Read(KEY(mistplay_auto_popup_level_start));
    Read(KEY(mistplay_auto_popup_level_interval));
    Read(KEY(mistplay_popup_count_in_one_session));
    Read(KEY(IAP_offer_interval));
    Read(KEY(IAP_offer_interval_v2));
    Read(KEY(countRestartToShowOffer));
}

void ApplyEconomyKeys(GameConfig& config, const GameConfig& scene) {
    // No guard: malformed lives fail the whole apply, so that it is tried again.
    ReadJson(KEY(staminaClassicModeConfig), scene.staminaClassicModeConfig);
    TryStep("Parse win range failed,", [&] {
        if (ReadJson(KEY(win_coins_range)) && config.win_coins_range.size() < 2) {
            WarnSetAside("win_coins_range", "it holds fewer than two numbers, so the built-in range is used");
        }
    });
    if (config.win_coins_range.size() < 2) config.win_coins_range = scene.win_coins_range;
    TryStep("[GameConfigController] Failed to parse revive_bonus_config:",
            [&] { ReadJson(KEY(revive_bonus_config), scene.revive_bonus_config); });
    TryStep("[GameConfigController] Failed to parse interstitialNeedAutoPopupNoAds24Hours:",
            [&] { ReadJson(KEY(interstitialNeedAutoPopupNoAds24Hours)); });
    Read(KEY(interstitialFrequency));
    Read(KEY(inter_first_appearance_cooldown_time));
    Read(KEY(free_hints));
    Read(KEY(free_restart));
    Read(KEY(free_shuffle));
    Read(KEY(free_undo));
    config.Cheat_button = 1;
    Read(KEY(canWatchAdUndo));
    Read(KEY(Subtle_Show_Pull_A));
    Read(KEY(Pull_K_Avalable));
    Read(KEY(immersive_LevelEnd_Interval));
    Read(KEY(ads_ticket_default));
    Read(KEY(ads_ticket_level_start));
    Read(KEY(shuffle_cost));
    Read(KEY(hint_cost));
    Read(KEY(undo_cost));
}

void ApplyPartnerKeys(GameConfig& config) {
    ReadPartnerSwitch(KEY(almedia_enable));
    Read(KEY(almedia_auto_popup_level_start));
    Read(KEY(almedia_auto_popup_level_interval));
    Read(KEY(almedia_popup_count_in_one_session));
    Read(KEY(almedia_check_seconds));
    Read(KEY(almedia_reward));

    ReadPartnerSwitch(KEY(vybs_enable));
    Read(KEY(vybs_auto_popup_level_start));
    Read(KEY(vybs_auto_popup_level_interval));
    Read(KEY(vybs_popup_count_in_one_session));
    Read(KEY(vybs_check_seconds));
    Read(KEY(vybs_reward));
    Read(KEY(enable_new_vybs_popup));
    Read(KEY(vybs_url_android));
    Read(KEY(vybs_url_ios));

    ReadPartnerSwitch(KEY(fluent_enable));
    Read(KEY(fluent_auto_popup_level_start));
    Read(KEY(fluent_auto_popup_level_interval));
    Read(KEY(fluent_popup_count_in_one_session));
    Read(KEY(fluent_check_seconds));
    Read(KEY(fluent_reward));
    Read(KEY(fluent_link));
}

void ApplyPlayKeys(GameConfig& config) {
    Read(KEY(firstShowNoAd24hDay));
    Read(KEY(enableHalloweenBundle));
    ApplyEnglishOnlyKey(config);
    Read(KEY(enable_auto_pull));
    Read(KEY(stuck_inactivity_seconds));
    Read(KEY(stuck_deck_cycles));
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
    TryStep("Parse first time offer config failed", [&] { ReadJson(KEY(First_time_offer_order)); });
    TryStep("Parse random seed offer config failed", [&] { ReadJson(KEY(Random_seed_offer)); });
    TryStep("Parse Hard Icon levels config failed", [&] { ReadJson(KEY(levelApplyHardIcon)); });
    TryStep("Parse Level Goal config failed", [&] { ReadJson(KEY(level_goal_config)); });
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
    ApplyPromptKeys(config);
    ApplyEconomyKeys(config, sceneValues);
    ApplyPartnerKeys(config);
    ApplyPlayKeys(config);
    if (Use<FoundationHost>().IsCloudReady()) ApplyStructuredKeys(config, sceneValues);
}

void ApplyEnglishOnlyKey(GameConfig& config) {
    Read(KEY(isEnglishOnly));
    LocalizationManager::ResolveFromRemoteConfig(config.isEnglishOnly);
}

}  // namespace frellow
