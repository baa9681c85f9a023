/*
 * Turns the player's save into JSON text and back. Each record has one Transfer function that
 * serves both directions, so reading and writing cannot drift apart in their keys. The Transfer of
 * SaveData reaches the nested records through Field, and where the text lacks one of three records
 * that need more than a plain default, a Complete function fills it in. Parse runs this over a
 * preset SaveData and then fixes the game mode; New is a Parse of an empty object with the marks
 * of a first launch put back.
 */
#include "foundation/save/save_file.h"

#include "foundation/config/game_config_controller.h"
#include "foundation/core/json_archive.h"

namespace frellow {

// Has external linkage, unlike the other overloads here, because the record's header declares it
// for use elsewhere.
void Transfer(JsonArchive& json, RewardItemData& record) {
    json.Field("itemType", record.itemType);
    json.Field("value", record.value);
    json.Field("extendData", record.extendData);
}

// The strings are the keys in the players' files, so odd spellings such as ExcuteType and
// ExtentData must stay: under a corrected key, the value in an existing save would no longer be
// found.
static void Transfer(JsonArchive& json, CronJobData& record) {
    json.Field("JobId", record.JobId);
    json.Field("ExcuteType", record.ExcuteType);
    json.Field("StartDate", record.StartDate);
    json.Field("ExpiredDate", record.ExpiredDate);
    json.Field("NextTask", record.NextTask);
    json.Field("IsActive", record.IsActive);
    json.Field("listRewards", record.listRewards);
    json.Field("Source", record.Source);
    json.Field("ExtentData", record.ExtentData);
}

// The due time is stored, so a running timer goes on across a restart. The stored maxStamina lasts
// only until ReCaculateStamina takes the configured one, and Parse overrides gameMode.
static void Transfer(JsonArchive& json, StaminaInfo& record) {
    json.Field("stamina", record.stamina);
    json.Field("timeToRegainStamina", record.timeToRegainStamina);
    json.Field("gameMode", record.gameMode);
    json.Field("maxStamina", record.maxStamina);
}

// The end date is stored and not worked out from the pack on loading, so a later change of a
// pack's duration leaves cards already bought as they are.
static void Transfer(JsonArchive& json, VipCardDataElement& record) {
    json.Field("PurchaseDate", record.PurchaseDate);
    json.Field("ExpiredDate", record.ExpiredDate);
    json.Field("cardId", record.cardId);
    json.Field("ExtentData", record.ExtentData);
}

static void Transfer(JsonArchive& json, VipCardBoughtCounter& record) {
    json.Field("cardId", record.cardId);
    json.Field("count", record.count);
}

// The counts are kept apart from the cards, so they survive when ValiateVipCard drops an expired
// card.
static void Transfer(JsonArchive& json, VipCardData& record) {
    json.Field("PurchasedCards", record.PurchasedCards);
    json.Field("PurchasedCardsCounter", record.PurchasedCardsCounter);
}

static void Transfer(JsonArchive& json, LevelSaveData& record) {
    json.Field("highestLevel", record.highestLevel);
}

static void Transfer(JsonArchive& json, SettingData& record) {
    json.Field("isBgmOn", record.isBgmOn);
    json.Field("isSfxOn", record.isSfxOn);
    json.Field("isVibrateOn", record.isVibrateOn);
}

static void Transfer(JsonArchive& json, NoAdData& record) {
    json.Field("noAdExpiredTime", record.noAdExpiredTime);
    json.Field("interstitialCounterAutoPopup", record.interstitialCounterAutoPopup);
    json.Field("autoShowedTime", record.autoShowedTime);
    json.Field("interstitialCounterAutoPopupType24Hours", record.interstitialCounterAutoPopupType24Hours);
    json.Field("autoShowedTimeType24Hours", record.autoShowedTimeType24Hours);
    json.Field("currentDayAutoPopupType24Hours", record.currentDayAutoPopupType24Hours);
}

static void Transfer(JsonArchive& json, ChestData& record) {
    json.Field("chestType", record.chestType);
    json.Field("currentCounter", record.currentCounter);
    json.Field("openedCounter", record.openedCounter);
}

static void Transfer(JsonArchive& json, OfflineRewardData& record) {
    json.Field("lastOfflineTime", record.lastOfflineTime);
    json.Field("lastClaimTime", record.lastClaimTime);
    json.Field("lastPauseTime", record.lastPauseTime);
    json.Field("stackTime", record.stackTime);
    json.Field("inited", record.inited);
}

// Serves all four partner fields of SaveData, since the type of the fourth is an alias of this
// one.
static void Transfer(JsonArchive& json, AlmediaSaveData& record) {
    json.Field("isLinked", record.isLinked);
    json.Field("lastLevelAutoShow", record.lastLevelAutoShow);
}

static void Transfer(JsonArchive& json, HalloweenBundleData& record) {
    json.Field("isBought", record.isBought);
    json.Field("popupTime", record.popupTime);
    json.Field("ctaButtonClickedTime", record.ctaButtonClickedTime);
    json.Field("lastAutoPopupLevel", record.lastAutoPopupLevel);
    json.Field("lastPopupTime", record.lastPopupTime);
}

namespace {

constexpr char kFirstNail[] = "Nail_1";

// Sets the list and the selection together, so that the selected nail is one the player has
// unlocked.
void CompleteNails(SaveData& save) {
    save.unlockedNails = {kFirstNail};
    save.currentNailId = kFirstNail;
}

// Gives full lives with the timer at rest. It reads the game configuration, which must therefore
// be available before a save without this record is parsed.
void CompleteLives(SaveData& save) {
    save.classicModeStaminaInfo = StaminaInfo(GameConfigController::Instance()->staminaClassicModeConfig);
}

// Counts the popup as last shown now and at the player's present level. A save at level 42 without
// this record gets a lastAutoPopupLevel of 42; the other fields start at false and 0.
void CompleteHalloweenBundle(SaveData& save) {
    save.halloweenBundleData = {.lastAutoPopupLevel = save.levelSaveData.highestLevel,
                                .lastPopupTime = DateTime::Now()};
}

}  // namespace

// The order of the fields matters in two places, because a Complete function uses or overwrites
// fields other than its own.
static void Transfer(JsonArchive& json, SaveData& save) {
    json.Field("isFirstTime", save.isFirstTime);
    json.Field("day0", save.day0);
    json.Field("askedRating", save.askedRating);
    json.Field("levelSaveData", save.levelSaveData);
    json.Field("purchasedPackId", save.purchasedPackId);
    json.Field("settingData", save.settingData);
    json.Field("unlockedArtMaps", save.unlockedArtMaps);
    json.Field("noAdData", save.noAdData);
    json.Field("isRefilledHeartFreeFirstTime", save.isRefilledHeartFreeFirstTime);
    json.Field("currentBgId", save.currentBgId);
    json.Field("currentNailId", save.currentNailId);
    json.Field("unlockedBgs", save.unlockedBgs);
    // Must follow currentNailId: CompleteNails replaces the selection, and a currentNailId read
    // afterwards could bring back a nail that is not in the list.
    if (!json.Field("unlockedNails", save.unlockedNails)) CompleteNails(save);
    json.Field("chestDatas", save.chestDatas);
    json.Field("levelShowedTutorial", save.levelShowedTutorial);
    json.Field("undoBoosterRemain", save.undoBoosterRemain);
    json.Field("redoBoosterRemain", save.redoBoosterRemain);
    json.Field("shuffleBoosterRemain", save.shuffleBoosterRemain);
    json.Field("hintBoosterRemain", save.hintBoosterRemain);
    json.Field("restartBoosterRemain", save.restartBoosterRemain);
    if (!json.Field("classicModeStaminaInfo", save.classicModeStaminaInfo)) CompleteLives(save);
    json.Field("ListCronJobs", save.ListCronJobs);
    json.Field("lastLogedInDate", save.lastLogedInDate);
    json.Field("vipCardData", save.vipCardData);
    json.Field("trackedEventNames", save.trackedEventNames);
    json.Field("totalCoinEarned", save.totalCoinEarned);
    json.Field("gold", save.gold);
    json.Field("gem", save.gem);
    json.Field("travelCoin", save.travelCoin);
    json.Field("isConvertTravelCoin", save.isConvertTravelCoin);
    json.Field("adsTicket", save.adsTicket);
    // This flag and the next travel in the same text as the amounts they guard, so a reload cannot
    // grant the starting items twice.
    json.Field("getAdsTicketsDefault", save.getAdsTicketsDefault);
    json.Field("bindedFromConfig", save.bindedFromConfig);
    json.Field("boughFirstIap", save.boughFirstIap);
    json.Field("unlockedAceCards", save.unlockedAceCards);
    json.Field("currentAceCard", save.currentAceCard);
    json.Field("lastReceiveFreeGoldTime", save.lastReceiveFreeGoldTime);
    json.Field("lastShowFreeGoldGameplayLevel", save.lastShowFreeGoldGameplayLevel);
    json.Field("lastLevelShowOffer", save.lastLevelShowOffer);
    json.Field("offerShowed", save.offerShowed);
    json.Field("intervalImmersiveLevelEndCounter", save.intervalImmersiveLevelEndCounter);
    json.Field("offlineRewardData", save.offlineRewardData);
    json.Field("almediaSaveData", save.almediaSaveData);
    json.Field("vybsSaveData", save.vybsSaveData);
    json.Field("fluentSaveData", save.fluentSaveData);
    json.Field("mistplaySaveData", save.mistplaySaveData);
    // Must follow levelSaveData, since CompleteHalloweenBundle copies highestLevel; before that
    // read it would still be the default of 1.
    if (!json.Field("halloweenBundleData", save.halloweenBundleData)) CompleteHalloweenBundle(save);
    json.Field("showedTutorialStuck_Hint", save.showedTutorialStuck_Hint);
    json.Field("showedTutorialStuck_Shuffle", save.showedTutorialStuck_Shuffle);
}

// Takes the same completions as an older save, so a new player also gets the first nail and full
// lives. Parse presets isFirstTime to false and day0 to 0, the values for someone who has played,
// and both are set back here.
SaveData SaveFile::New() {
    SaveData save = Parse("{}");
    save.isFirstTime = true;
    save.day0 = SaveData::kNotRecorded;
    return save;
}

SaveData SaveFile::Parse(std::string_view text) {
    // A plain field that an older save lacks reads as zero, even where a new save starts otherwise.
    SaveData save{.isFirstTime = false, .day0 = 0};
    // A text of JSON null raises the same exception as malformed text, so SaveController::Load
    // moves the file aside instead of taking it for an empty save.
    if (!JsonArchive::Read(text, save)) throw JsonError("The save is null.");
    // Set whatever the text says, because CompleteLives builds a StaminaInfo whose gameMode is
    // still None.
    save.classicModeStaminaInfo.gameMode = GameMode::Classic;
    return save;
}

std::string SaveFile::Write(const SaveData& save) {
    return JsonArchive::Write(save);
}

}  // namespace frellow
