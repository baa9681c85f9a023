/*
 * Gathers the texts by which separate parts of the game must agree: storage keys, event names and
 * analytics names. Each constant is an inline array, so the header can be included in many source
 * files and they share one object. Comparing two of them with == compares addresses, so compare
 * them as std::string_view or std::string. Use the constant instead of retyping its name, because
 * a few texts differ from the name they are declared under.
 */
#pragma once

/// The fixed texts that several parts of the game share.
namespace frellow::GameConstant {

// Keys of the preferences store.
inline constexpr char SAVE_DATA[] = "SAVE_DATA";
// These texts name values already stored on players' devices. After a change of text, the old
// value would no longer be found under the new key.
inline constexpr char FIRST_TIME_PLAY[] = "FIRST_TIME_PLAY";
inline constexpr char TOTAL_GAME[] = "TOTAL_GAME";
inline constexpr char HINT_REMAIN[] = "HINT_REMAIN";

/// The events of the bus. They carry no arguments, except where noted.
namespace BatchEventName {

inline constexpr char OnCoinChange[] = "OnCoinChange";
// The constant is only text, so the compiler cannot check the arguments noted beside a name.
// Sender and listeners have to be changed together.
inline constexpr char OnNewLevel[] = "OnNewLevel";  // int level
inline constexpr char OnLoadLevel[] = "OnLoadLevel";
inline constexpr char SwitchSFX[] = "SwitchSFX";
inline constexpr char OnChangeBg[] = "OnChangeBg";
inline constexpr char OnChangeSkin[] = "OnChangeSkin";
inline constexpr char OnChangeNail[] = "OnChangeNail";
inline constexpr char OnUndoOrRecord[] = "OnUndoOrRecord";
// OnLoadLevel is the beginning of this text, so names must be matched whole, not by prefix.
inline constexpr char OnLoadLevelComplete[] = "OnLoadLevelComplete";
// The order matters: the item's type comes first, then the amount.
inline constexpr char OnChangeItemValue[] = "OnChangeItemValue";  // ItemType type, int amount
// The pack travels as text, not as a ShopPackId. FBUtils::ConvertStrToPackId turns such a text
// into the enumeration and gives None for a name it does not know.
inline constexpr char OnPurchaseIap[] = "OnPurchaseIap";          // std::string packId
inline constexpr char OnMakeMove[] = "OnMakeMove";
inline constexpr char OnAddPlate[] = "OnAddPlate";
inline constexpr char OnRemovePlate[] = "OnRemovePlate";
inline constexpr char InitTravelCoin[] = "InitTravelCoin";
// The text is "InitTravelCard", unlike the constant's name, so a search for one does not find the
// other.
inline constexpr char InitCard[] = "InitTravelCard";
inline constexpr char OnBuyVipCard[] = "OnBuyVipCard";
inline constexpr char OnReplinishStock[] = "OnReplinishStock";
inline constexpr char OnCompleteStartAnimation[] = "OnCompleteStartAnimation";
inline constexpr char OnCompleteLoadSaveLevel[] = "OnCompleteLoadSaveLevel";
inline constexpr char OnUpdateFiamData[] = "OnUpdateFiamData";
inline constexpr char OnInstallMistplaySuccess[] = "OnInstallMistplaySuccess";
inline constexpr char OnMistplayUpdateStatus[] = "OnMistplayUpdateStatus";
inline constexpr char OnAlmediaUpdateStatus[] = "OnAlmediaUpdateStatus";
inline constexpr char OnFluentUpdateStatus[] = "OnFluentUpdateStatus";
inline constexpr char OnVybsUpdateStatus[] = "OnVybsUpdateStatus";

}  // namespace BatchEventName

/// The names of analytics events, their parameters and their values.
namespace TrackingKey {

inline constexpr char Rate_Box_tap[] = "Rate_Box_tap";
inline constexpr char d0_first_open[] = "d0_first_open";
inline constexpr char d0_tutorial_start[] = "d0_tutorial_start";
inline constexpr char d0_tutorial_end[] = "d0_tutorial_end";
inline constexpr char level_number[] = "level_number";
inline constexpr char rv_placement[] = "rv_placement";
// Short names such as this one can clash: where both this namespace and std are opened with using
// directives, a plain `map` is ambiguous.
inline constexpr char map[] = "map";
inline constexpr char bundle_name[] = "bundle_name";
inline constexpr char id[] = "id";
inline constexpr char gold_number[] = "gold_number";
// This text also begins the next two, so a filter by prefix would count all three together.
inline constexpr char buy_no_ads[] = "buy_no_ads";
inline constexpr char buy_no_ads_7days[] = "buy_no_ads_7days";
inline constexpr char buy_no_ads_24hours[] = "buy_no_ads_24hours";
// A template, not a finished name: {0} has to be filled before use, so an argument of 7 gives
// "buy_iap_pack_7". FBUtils::SafeStringFormat can do it, but when it fails the text comes back
// with {0} still inside.
inline constexpr char buy_iap_pack[] = "buy_iap_pack_{0}";
inline constexpr char buy_shop_item[] = "buy_shop_item_{0}";
inline constexpr char level_started[] = "level_started";
inline constexpr char level_win[] = "level_win";
inline constexpr char level_lost[] = "level_lost";
inline constexpr char rv_clicked[] = "rv_clicked";
inline constexpr char rv_shown[] = "rv_shown";
inline constexpr char int_shown[] = "int_shown";
inline constexpr char life_lost[] = "life_lost";
inline constexpr char booster_used[] = "booster_used";
inline constexpr char buy_booster[] = "buy_booster";
inline constexpr char buy_fill_life[] = "buy_fill_life";
inline constexpr char IAP_clicked[] = "IAP_clicked";
inline constexpr char IAP_successful[] = "IAP_successful";
inline constexpr char IAP_failed[] = "IAP_failed";
inline constexpr char IAP_invalid_receipt[] = "IAP_invalid_receipt";
inline constexpr char general_IAP[] = "general_IAP";
inline constexpr char no_ads_IAP[] = "no_ads_IAP";
// The period is spelled "week" here and "7days" in buy_no_ads_7days, so neither text can be built
// from the other.
inline constexpr char no_ads_week_IAP[] = "no_ads_week_IAP";
inline constexpr char no_ads_24h_IAP[] = "no_ads_24h_IAP";
inline constexpr char halloween_bundle_IAP[] = "halloween_bundle_IAP";
inline constexpr char gold_1k_IAP[] = "gold_1k_IAP";
inline constexpr char restart_bundle_IAP[] = "restart_bundle_IAP";
inline constexpr char shuffle_bundle_IAP[] = "shuffle_bundle_IAP";
inline constexpr char undo_bundle_IAP[] = "undo_bundle_IAP";
inline constexpr char hint_bundle_IAP[] = "hint_bundle_IAP";
inline constexpr char three_of_kind_IAP[] = "three_of_kind_IAP";
inline constexpr char FTD_IAP[] = "FTD_IAP";
// The text says "skin" where the constant says "card"; reports show the text.
inline constexpr char placement_unlock_ace_card[] = "unlock_ace_skin";
inline constexpr char get_free_gold_shop[] = "get_free_gold_shop";
inline constexpr char get_free_gold_gameplay[] = "get_free_gold_gameplay";
inline constexpr char pull_Ace_Card[] = "pull_Ace_Card";
inline constexpr char pull_K_Card[] = "pull_K_Card";
inline constexpr char skipi_used[] = "skipi_used";
inline constexpr char skipi_currency_zero[] = "skipi_currency_zero";
inline constexpr char skip_tapped_from_popup[] = "skip_tapped_from_popup";
inline constexpr char skip_ad_bundle_small_IAP[] = "skip_ad_bundle_small_IAP";
inline constexpr char skip_ad_bundle_big_IAP[] = "skip_ad_bundle_big_IAP";
inline constexpr char skip_ad_bundle_huge_IAP[] = "skip_ad_bundle_huge_IAP";
inline constexpr char offline_earnings_RV[] = "offline_earnings_RV";
inline constexpr char offline_earnings_claim[] = "offline_earnings_claim";
inline constexpr char offline_earnings_interstitial[] = "offline_earnings_interstitial";
// The two constants below share this prefix in their names only; their texts are plain "normal"
// and "gold".
inline constexpr char level_type[] = "level_type";
inline constexpr char level_type_normal[] = "normal";
inline constexpr char level_type_gold[] = "gold";

}  // namespace TrackingKey

}  // namespace frellow::GameConstant
