#include "foundation/config/game_config.h"

#include "platform/account_settings.h"

namespace frellow {

GameConfig SceneConfig() {
    constexpr int kMinute = 60;
    constexpr int kHour = 60 * kMinute;
    GameConfig config;

    config.intial_player_money = 500;
    config.win_coins_range = {40, 60};
    config.staminaClassicModeConfig = {{.maxStamina = 5, .recoveryTime = 30 * kMinute, .goldRecoveryFull = 400}};
    config.freeGoldShopConfig = {.goldNumber = 100, .cooldownTime = 4 * kHour};

    // The revive popups name these two amounts.
    config.revive_bonus_config = {.bonusTime = kMinute, .bonusMove = 15};

    // At 0 the player would count as stuck from the first frame.
    config.stuck_inactivity_seconds = 30;
    config.stuck_deck_cycles = 3;

    config.canWatchAdUndo = 1;
    config.levelAllowInterstitial = 3;
    config.interstitialFrequency = 90;
    config.immersive_LevelEnd_Interval = 3;

    config.IAP_offer_interval = 10;
    config.IAP_offer_interval_v2 = 5;
    config.First_time_offer_order = {"three_of_a_kind_bundle", "gold_bundle", "small_skip_bundle"};
    config.Random_seed_offer = {{"three_of_a_kind_bundle", 30},
                                {"gold_bundle", 25},
                                {"hint_bundle", 15},
                                {"shuffle_bundle", 15},
                                {"undo_bundle", 15}};

    // The partners are off until switched on, and then match the play-to-earn one unless told otherwise.
    config.almedia_check_seconds = config.vybs_check_seconds = config.fluent_check_seconds =
        config.mistplay_check_seconds;
    config.almedia_reward = config.vybs_reward = config.fluent_reward = config.mistplay_reward;

    config.checkInternet = AccountSettings::Get("network.checkInternet") == "true";
    return config;
}

}  // namespace frellow
