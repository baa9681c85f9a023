#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/config/config_records.h"
#include "foundation/config/goal_records.h"

namespace frellow {

/// The game's tunable values, each named like its remote key. An int that serves as a switch is off at 0.
/// A list that is null reads as empty.
struct GameConfig {
    // Ads. Times are seconds.
    std::string RVAdUnits;
    bool enableAppOpenAd = false;
    bool showAppOpenAdOnFirstOpen = false;
    int allow_bannerinter = 0;
    int interstitialFrequency = 0;
    int inter_first_appearance_cooldown_time = 120;
    std::optional<std::vector<InterCooldownDayEntry>> inter_cooldown_schedule;
    int immersive_LevelEnd_Interval = 0;
    int ads_ticket_level_start = 10;
    int canWatchAdUndo = 0;

    // What a new player starts with, and the boosters' prices in gold
    int intial_player_money = 0;
    int free_hints = 3;
    int free_restart = 0;
    int free_shuffle = 3;
    int free_undo = 3;
    int ads_ticket_default = 1;
    int shuffle_cost = 200;
    int hint_cost = 200;
    int undo_cost = 200;

    // Rewards. In the holder, these four records are always usable.
    ClassicStaminaConfigData staminaClassicModeConfig;
    ReviveBonusConfig revive_bonus_config;
    FreeGoldShopConfig freeGoldShopConfig;

    /// The least and the most gold for a win.
    std::vector<int> win_coins_range;
    std::optional<FreeGoldGameplayConfig> freeGoldGameplayConfig;

    // Levels and the table
    std::vector<GoalLevelData> level_goal_config;
    std::vector<HideCardConfig> hideCardConfig;
    std::vector<int> levelApplyHardIcon;

    /// 0 is off, 1 on, and 2 on from the first recycle of the stock.
    int Subtle_Show_Pull_A = 0;
    int Pull_K_Avalable = 0;
    int enable_auto_pull = 0;
    int stuck_inactivity_seconds = 0;
    int stuck_deck_cycles = 0;

    // Prompts and offers
    int rate_us_first_shown = 10;
    int IAP_offer_interval = 0;
    int IAP_offer_interval_v2 = 0;
    int countRestartToShowOffer = 0;
    std::vector<std::string> First_time_offer_order;
    std::vector<OfferSeedData> Random_seed_offer;
    std::vector<int> interstitialNeedAutoPopupNoAds24Hours;
    int firstShowNoAd24hDay = 2;
    int enableHalloweenBundle = 0;
    bool isEnglishOnly = false;

    // The play-to-earn partner
    int mistplay_enable = 0;
    int Show_mistplay_level = 0;
    int Hex_show_popup_level = 0;
    int mistplay_check_seconds = 30;
    int mistplay_reward = 500;
    int mistplay_auto_popup_level_start = 4;
    int mistplay_auto_popup_level_interval = 2;
    int mistplay_popup_count_in_one_session = 3;

    // The reward partners
    bool almedia_enable = false;
    int almedia_auto_popup_level_start = 0;
    int almedia_auto_popup_level_interval = 0;
    int almedia_popup_count_in_one_session = 0;
    int almedia_check_seconds = 0;
    int almedia_reward = 0;

    bool vybs_enable = false;
    int vybs_auto_popup_level_start = 0;
    int vybs_auto_popup_level_interval = 0;
    int vybs_popup_count_in_one_session = 0;
    int vybs_check_seconds = 0;
    int vybs_reward = 0;
    int enable_new_vybs_popup = 0;
    std::string vybs_url_android;
    std::string vybs_url_ios;

    bool fluent_enable = false;
    int fluent_auto_popup_level_start = 0;
    int fluent_auto_popup_level_interval = 0;
    int fluent_popup_count_in_one_session = 0;
    int fluent_check_seconds = 0;
    int fluent_reward = 0;
    std::string fluent_link;

    // No remote key sets these, nor `intial_player_money`.

    /// Interstitials are skipped below this level.
    int levelAllowInterstitial = 0;

    /// Whether a lost connection blocks the game.
    bool checkInternet = false;

    /// Switches the hidden debug gesture on; every apply sets it to 1.
    int Cheat_button = 0;
};

/// The values that the game ships with. They make a whole game when no fetch ever succeeds.
GameConfig SceneConfig();

}  // namespace frellow
