#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/saturating.h"
#include "foundation/records/ace_card_type.h"
#include "foundation/save/cron_job_data.h"
#include "foundation/save/stamina_info.h"
#include "foundation/save/vip_card_data.h"

namespace frellow {

/// How far the player has come.
struct LevelSaveData {
    int highestLevel = 1;

    bool operator==(const LevelSaveData&) const = default;
};

/// The player's switches.
struct SettingData {
    bool isBgmOn = true;
    bool isSfxOn = true;
    bool isVibrateOn = true;

    bool operator==(const SettingData&) const = default;
};

/// Timed ad removal, and the counters of its offers.
struct NoAdData {
    /// A time stamp of the game clock; 0 for none.
    std::int64_t noAdExpiredTime = 0;
    int interstitialCounterAutoPopup = 0;
    int autoShowedTime = 0;
    int interstitialCounterAutoPopupType24Hours = 0;
    int autoShowedTimeType24Hours = 0;
    int currentDayAutoPopupType24Hours = 0;

    bool operator==(const NoAdData&) const = default;
};

FRELLOW_ENUM(ChestType, None, GemChest, BoosterChest);

/// The progress toward one kind of chest.
struct ChestData {
    ChestType chestType = ChestType::None;
    int currentCounter = 0;
    int openedCounter = 0;

    void OnReceived() {
        currentCounter = 0;
        AddSaturating(openedCounter, 1);
    }
    bool operator==(const ChestData&) const = default;
};

/// The time away that the offline reward pays for.
struct OfflineRewardData {
    DateTime lastOfflineTime;
    DateTime lastClaimTime;
    DateTime lastPauseTime;
    int stackTime = 0;
    bool inited = false;

    bool operator==(const OfflineRewardData&) const = default;
};

/// The player's link to one reward partner.
struct AlmediaSaveData {
    bool isLinked = false;
    int lastLevelAutoShow = 0;

    bool operator==(const AlmediaSaveData&) const = default;
};

using MistplaySaveData = AlmediaSaveData;

/// How the seasonal bundle has been offered.
struct HalloweenBundleData {
    bool isBought = false;

    /// How often its popup was shown and its button tapped.
    int popupTime = 0;
    int ctaButtonClickedTime = 0;
    int lastAutoPopupLevel = 0;

    /// On the device's clock.
    DateTime lastPopupTime;

    bool operator==(const HalloweenBundleData&) const = default;
};

/// Everything the player owns and has done, apart from the board in progress. The fields' names are the file's format.
struct SaveData {
    static constexpr std::int64_t kNotRecorded = -1;

    bool isFirstTime = true;

    /// The Unix seconds of the first open.
    std::int64_t day0 = kNotRecorded;
    bool askedRating = false;
    LevelSaveData levelSaveData;
    std::vector<std::string> purchasedPackId;
    SettingData settingData;
    std::vector<int> unlockedArtMaps;
    NoAdData noAdData;
    bool isRefilledHeartFreeFirstTime = false;
    std::string currentBgId;
    std::string currentNailId;
    std::vector<std::string> unlockedBgs;
    std::vector<std::string> unlockedNails;
    std::vector<ChestData> chestDatas{{ChestType::GemChest}, {ChestType::BoosterChest}};
    std::vector<int> levelShowedTutorial;
    int undoBoosterRemain = 0;
    int redoBoosterRemain = 0;
    int shuffleBoosterRemain = 0;
    int hintBoosterRemain = 0;
    int restartBoosterRemain = 0;
    StaminaInfo classicModeStaminaInfo;
    std::vector<CronJobData> ListCronJobs;
    DateTime lastLogedInDate;
    VipCardData vipCardData;

    /// The ids of the one-time analytics events that have been sent.
    std::vector<int> trackedEventNames;
    int totalCoinEarned = 0;
    int gold = 0;
    int gem = 0;
    int travelCoin = 0;
    bool isConvertTravelCoin = false;
    int adsTicket = 0;

    /// Whether the starting tickets, and the starting gold and boosters, have been granted.
    bool getAdsTicketsDefault = false;
    bool bindedFromConfig = false;
    bool boughFirstIap = false;
    std::vector<AceCardType> unlockedAceCards;
    AceCardType currentAceCard = AceCardType::None;
    DateTime lastReceiveFreeGoldTime;
    int lastShowFreeGoldGameplayLevel = 0;
    int lastLevelShowOffer = 0;
    int offerShowed = 0;
    int intervalImmersiveLevelEndCounter = 0;
    OfflineRewardData offlineRewardData;
    AlmediaSaveData almediaSaveData;
    AlmediaSaveData vybsSaveData;
    AlmediaSaveData fluentSaveData;
    MistplaySaveData mistplaySaveData;
    HalloweenBundleData halloweenBundleData;
    bool showedTutorialStuck_Hint = false;
    bool showedTutorialStuck_Shuffle = false;

    bool operator==(const SaveData&) const = default;
};

}  // namespace frellow
