/*
 * Grants and spends items by changing the loaded save in memory; nothing here calls Save.
 * CounterOf ties an item type to its field, and reading, granting and spending look the field up
 * there. AddItem hands a grant to Grant, or to StartDailyGems for a daily one with terms, and then
 * raises the event if asked to. The booster methods convert their type and take the same way,
 * while CheckAddFreeBooster writes the fields directly.
 */
#include <utility>

#include "foundation/config/game_config_controller.h"
#include "foundation/core/date_time_helper.h"
#include "foundation/core/event_bus.h"
#include "foundation/core/saturating.h"
#include "foundation/host.h"
#include "foundation/locale/culture.h"
#include "foundation/save/save_controller.h"

namespace frellow {
namespace {

void AnnounceChange(ItemType type, int num) {
    EventSystemServiceStatic::DispatchAll(GameConstant::BatchEventName::OnChangeItemValue, type, num);
}

}  // namespace

// The pointer leads into the loaded save, so a write through it changes the save itself. Types
// that stand for an effect and not an amount, such as NoAdsForever, give null.
int* SaveController::CounterOf(ItemType type) {
    SaveData& save = GetSaveData();
    switch (type) {
        case ItemType::Gold: return &save.gold;
        case ItemType::Gem: return &save.gem;
        case ItemType::Undo_Booster: return &save.undoBoosterRemain;
        case ItemType::Redo_Booster: return &save.redoBoosterRemain;
        case ItemType::Hint_Booster: return &save.hintBoosterRemain;
        case ItemType::Shuffle_Booster: return &save.shuffleBoosterRemain;
        case ItemType::Restart_Booster: return &save.restartBoosterRemain;
        case ItemType::AdsTicket: return &save.adsTicket;
        case ItemType::TravelCoin: return &save.travelCoin;
        case ItemType::Stamina_Classic: return &save.classicModeStaminaInfo.stamina;
        default: return nullptr;
    }
}

int SaveController::GetItem(ItemType type) {
    const int* counter = CounterOf(type);
    return counter ? *counter : 0;
}

void SaveController::AddItem(ItemType type, int num, bool showEffect, const std::optional<DailyGemTerms>& terms) {
    if (type == ItemType::Daily_Gem && terms) {
        StartDailyGems(num, *terms);
        // The first day is paid at once, as plain gems. A Daily_Gem grant of 50 with showEffect
        // stores a job of 50 gems a day, adds 50 gems now, and announces Gem 50 and then Daily_Gem
        // 50.
        AddItem(ItemType::Gem, num, showEffect);
    } else {
        Grant(type, num);
    }
    if (showEffect) AnnounceChange(type, num);
}

void SaveController::Grant(ItemType type, int num) {
    // The balance must rise before the switch, because CountEarnedGold compares the total with it.
    if (int* counter = CounterOf(type)) AddSaturating(*counter, num);
    switch (type) {
        case ItemType::Gold: return CountEarnedGold(num);
        case ItemType::NoAdsForever: return Use<FoundationHost>().RemoveAdsForever();
        case ItemType::No_Ad_24h: return Use<FoundationHost>().RemoveAdsWith(kNoAdsDayProduct);
        case ItemType::No_Ad_7_days: return Use<FoundationHost>().RemoveAdsWith(kNoAdsWeekProduct);
        case ItemType::NoAds_Duration: return Use<FoundationHost>().AnnounceAdsRemoved();
        default: return;
    }
}

void SaveController::CountEarnedGold(int num) {
    SaveData& save = GetSaveData();
    AddSaturating(save.totalCoinEarned, num);
    // The total never stays below the balance, which also takes in gold that was added without
    // being counted. With 500 starting gold and a total of 0, a grant of 100 makes the balance 600
    // and the total 100, and this line lifts the total to 600.
    save.totalCoinEarned = std::max(save.totalCoinEarned, save.gold);
    EventSystemServiceStatic::DispatchAll(GameConstant::BatchEventName::OnCoinChange);
}

void SaveController::StartDailyGems(int gemsPerDay, const DailyGemTerms& terms) {
    const DateTime now = DateTimeHelper::Instance()->GetTimeNow();
    GetSaveData().ListCronJobs.push_back({.JobId = "daily.diamond." + Culture::GeneralDateTime(now),
                                          .ExcuteType = ExcuteType::ResetOnNewDay,
                                          .StartDate = now,
                                          .ExpiredDate = terms.expiry,
                                          .IsActive = true,
                                          .listRewards = {{ItemType::Gem, gemsPerDay}},
                                          .Source = terms.source});
}

// Lives stop at 0, but the other counters can go negative: spending 5 gems out of 3 leaves -2. A
// caller that cares asks GetItem first.
void SaveController::MinusItem(ItemType type, int num) {
    if (type == ItemType::Stamina_Classic) {
        GetSaveData().classicModeStaminaInfo.Minus(num);
    } else if (int* counter = CounterOf(type); counter && type != ItemType::TravelCoin) {
        // Widened before the minus sign, since negating the lowest int would overflow.
        AddSaturating(*counter, -std::int64_t{num});
    }
    AnnounceChange(type, num);
}

ItemType SaveController::ConvertBoosterToItemType(BoosterType boosterType) {
    switch (boosterType) {
        case BoosterType::Undo: return ItemType::Undo_Booster;
        case BoosterType::Redo: return ItemType::Redo_Booster;
        case BoosterType::Shuffle: return ItemType::Shuffle_Booster;
        case BoosterType::Hint: return ItemType::Hint_Booster;
        case BoosterType::Restart: return ItemType::Restart_Booster;
        // None has no counter, so GetBoosterRemain gives 0 for such a type, and adding or spending
        // changes no amount.
        default: return ItemType::None;
    }
}

int SaveController::GetBoosterRemain(BoosterType type) {
    return GetItem(ConvertBoosterToItemType(type));
}

void SaveController::AddBooster(int num, BoosterType type) {
    AddItem(ConvertBoosterToItemType(type), num, true);
}

void SaveController::MinuBooster(int num, BoosterType type) {
    MinusItem(ConvertBoosterToItemType(type), num);
}

void SaveController::ResetTravelCoin() {
    GetSaveData().travelCoin = 0;
}

void SaveController::CheckAddFreeBooster() {
    const GameConfig& config = *GameConfigController::Instance();
    SaveData& save = GetSaveData();
    // The exchange sets the flag and tests its old value in one step, so a second call adds
    // nothing. The amounts are added to what the player holds, and totalCoinEarned is left alone
    // until the next gold grant.
    if (!std::exchange(save.bindedFromConfig, true)) {
        AddSaturating(save.gold, config.intial_player_money);
        AddSaturating(save.hintBoosterRemain, config.free_hints);
        AddSaturating(save.undoBoosterRemain, config.free_undo);
        AddSaturating(save.shuffleBoosterRemain, config.free_shuffle);
        AddSaturating(save.restartBoosterRemain, config.free_restart);
    }
    // The tickets have a flag of their own, so a save that already had its gold and boosters can
    // still receive them.
    if (!std::exchange(save.getAdsTicketsDefault, true)) AddSaturating(save.adsTicket, config.ads_ticket_default);
}

}  // namespace frellow
