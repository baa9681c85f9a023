/*
 * Fills the debug panel once, at construction. Each section opens a category and adds named
 * entries: a text to show, a switch, an action, or one of the number fields. Texts and actions are
 * handed over as functions, so they are worked out when used and not when the panel is built. An
 * action that takes a number reads the field through `this`, after the tester has typed into it.
 */
#include "debug/options/debug_options.h"

#include "debug/cheats/popup_cheat.h"
#include "debug/options/cooldown_actions.h"
#include "debug/options/game_actions.h"
#include "economy/no_ads/popup_no_ads.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "flow/home/popup_main_menu.h"
#include "flow/levels/level_controller.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/core/date_time_helper.h"
#include "foundation/locale/culture.h"
#include "foundation/locale/localization_manager.h"
#include "foundation/save/save_controller.h"
#include "offers/game/external_offers_manager.h"
#include "offers/game/overlay/mistplay_controller.h"
#include "platform/device/device.h"
#include "platform/device/time_source.h"
#include "services/ads/ad_helper.h"
#include "services/ads/app_lovin_manager.h"
#include "services/ads/interstitial_cooldown_controller.h"
#include "services/analytics/firebase_manager.h"
#include "ui/popups/popup_update.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

using Text = Option::Text;
using Switch = Option::Switch;

// The entry's name, then the locale code that its action passes on: SetFrench calls SetLocale with
// "fr".
constexpr std::pair<const char*, const char*> kLanguages[] = {
    {"SetEnglish", "en"},    {"SetFrench", "fr"}, {"SetItalian", "it"},  {"SetPortuguese", "pt"}, {"SetSpanish", "es"},
    {"SetVietnamese", "vi"}, {"SetKorean", "ko"}, {"SetJapanese", "ja"}, {"SetRussian", "ru"}};

// Looked up at each call, so no entry holds on to a canvas from before a restart. The canvas must
// exist by the time an entry uses it.
TopCanvas& Popups() {
    return *TopCanvas::Instance();
}

std::string EnglishOnlyAbState() {
    // Until the remote decision has been applied, the flag is not yet an answer and is not shown.
    if (!LocalizationManager::RemoteDecisionApplied()) return "not fetched yet";
    return LocalizationManager::IsEnglishOnly() ? "isEnglishOnly = true" : "isEnglishOnly = false";
}

std::string TimeStamp() {
    const DateTimeHelper& clock = *DateTimeHelper::Instance();
    return fmt::format("{} \t {}", clock.GetTimeNowAsTimeStamp(), Culture::GeneralDateTime(clock.GetTimeNow()));
}

std::string NoAdRemainTime() {
    // The result goes below 0 once the time is over: an expiry of 1000 at time 1300 gives "-300s".
    const auto expiry = static_cast<double>(PlayerSave().noAdData.noAdExpiredTime);
    return fmt::format("{0:.0f}s", expiry - static_cast<double>(DateTimeHelper::Instance()->GetTimeNowAsTimeStamp()));
}

}  // namespace

DebugOptions& DebugOptions::Current() {
    return RunLocal<DebugOptions>();
}

// Each section begins with its own category, so sections can change places without their entries
// ending up under another heading.
DebugOptions::DebugOptions() {
    AddOffersOptions();
    AddLocalizationOptions();
    AddCooldownOptions();
    AddMiscOptions();
    AddTimeOptions();
    AddLevelOptions();
    AddCheatOptions();
    AddAdOptions();
    AddGeneralOptions();
}

void DebugOptions::AddOffersOptions() {
    using Offers = ExternalOffersManager;
    // The closure outlives this call, so it copies the two pointers; they point at literals, which
    // last as long as the program.
    const auto fire = [](const char* source, const char* eventId) {
        return [=] { Offers::FireQaLiveRewardCallback(source, eventId); };
    };

    BeginCategory("External Offers QA");
    Add("ExternalOffersQaIdentity", Text{Offers::QaLiveRewardIdentity}, "Identity (ADID / App ID)");
    Add("ExternalOffersQaCallbackStatus", Text{Offers::QaLiveRewardStatus}, "Last callback status");
    Add("ExternalOffersQaLocalState", Text{Offers::QaLocalOfferState}, "Local reward markers");
    Add("SendExternalOffersLog", Offers::SendExternalOffersLog, "Send External Offers log");
    Add("ResetExternalOffersLocalState", Offers::ResetQaLocalOfferState, "Reset local offer state (restart)");
    Add("FireVybsSignUpReward", fire("vybs", "sign_up"), "Fire Vybs: sign_up");
    Add("FireFluentInstallReward", fire("fluent", "install"), "Fire Fluent: install");
    Add("FireAlmediaLinkAccountReward", fire("almedia", "link_account"), "Fire Almedia: link_account");
}

void DebugOptions::AddLocalizationOptions() {
    using namespace LocalizationManager;

    BeginCategory("Localization");
    Add("CurrentLocale", Text{CurrentLocaleCode});
    Add("DetectedDeviceLocale", Text{DetectDeviceLocale});
    Add("EnglishOnlyAbState", Text{EnglishOnlyAbState});
    Add("UserPickedLanguage", Switch{IsUserChosen});
    // Copies the code pointer out of the loop variable, because the action runs long after the
    // loop.
    for (const auto& language : kLanguages) Add(language.first, [code = language.second] { SetLocale(code); });
    // Detection runs at the press, not when the panel is built.
    Add("ApplyDeviceLocale", [] { SetLocale(DetectDeviceLocale()); });
    Add("ClearSavedLocale_RestartToDetect", ClearSaved);
    // This entry and the next feed in an answer in place of the remote config's, without a fetch.
    Add("Simulate_EnglishOnly_True", [] { ResolveFromRemoteConfig(true); });
    Add("Simulate_EnglishOnly_False", [] { ResolveFromRemoteConfig(false); });
}

void DebugOptions::AddCooldownOptions() {
    using namespace CooldownActions;

    BeginCategory("Inter Cooldown");
    // The setter is the one from CooldownActions, which also logs the change.
    Add("InterCooldownVerboseLog", Switch{InterstitialCooldownController::VerboseLog, SetVerboseLog});
    Add("DumpInterCooldownState", DumpState);
    Add("ResetInterCooldownSession", ResetSession);
    Add("ForceInterCooldownComplete", ForceComplete);
    Add("SimulateAdCompleted", SimulateAdCompleted);
    // The end of the hold is scheduled on this object, which lasts the whole run, so it does not
    // hang on the panel or a scene.
    Add("SimulateBackground30s", [this] { SimulateBackground30s(*this); });
    Add("SimulateAdOnScreen15s", [this] { SimulateAdOnScreen15s(*this); });
    // Capturing `this` keeps the number current; a copy taken here would stay 0.
    Add("ApplyInterCooldownDay", [this] { ApplyDay(InterCooldownDay); });
    Add("ApplyInterCooldownLevel", [this] { ApplyLevel(InterCooldownLevel); });
    Add("DumpInterCooldownMatrix", DumpMatrix);
    // Ties the entry to the field that ApplyInterCooldownDay reads; typing alone applies nothing.
    AddNumber("InterCooldownDay", InterCooldownDay);
    AddNumber("InterCooldownLevel", InterCooldownLevel);
}

void DebugOptions::AddMiscOptions() {
    BeginCategory("Misc");
    Add("GetAdjustID", [] { Use<Device>().SetClipboard(FirebaseManager::Instance()->AdjustId); });
}

void DebugOptions::AddTimeOptions() {
    BeginCategory("Time");
    Add("TimeStamp", Text{TimeStamp});
    Add("TimeMode", Text{[] { return TimeSource::UsesLocalTime() ? "Using Local Time" : "Using Server Time"; }});
    Add("UseLocalTime", [] { TimeSource::SetUsesLocalTime(true); });
    Add("UseServerTime", [] { TimeSource::SetUsesLocalTime(false); });
}

void DebugOptions::AddLevelOptions() {
    BeginCategory("Level");
    AddNumber("TargetLevel", TargetLevel);
    Add("GoToLevel", [this] { GameActions::GoToLevel(TargetLevel); });
}

void DebugOptions::AddCheatOptions() {
    using namespace GameActions;

    BeginCategory("Cheat");
    Add("LoadNearWin", LoadNearWin);
    Add("LoadNearWin2", LoadNearWin2);
    Add("SkipLevel", SkipLevel);
    Add("TimeOut", TimeOut);
    Add("MoveOut", MoveOut);
    Add("AddStamina", AddStamina);
    Add("AddGold", AddGold);
    Add("AddBooster", AddBooster);
}

void DebugOptions::AddAdOptions() {
    BeginCategory("UI");
    Add("ShowPopupNoads", [] { Popups().popupNoAds().Show(); });

    // A second category in the same section: ShowPopupNoads has to be added before this line to
    // stay under "UI".
    BeginCategory("Ads");
    Add("NoAdRemainTime", Text{NoAdRemainTime});
    Add("ShowMaxDebugger", AppLovinManager::ShowMediationDebugger);
    Add("RemoveRvAds", PopupCheat::SetSkipRv);
    Add("ReAddAds", GameActions::ReAddAds);
}

void DebugOptions::AddGeneralOptions() {
    using namespace GameActions;

    // Ends "Ads"; without this call the entries below would join it.
    BeginCategory({});
    Add("LogFid", [this] { LogFid(*this); });
    Add("FetchNewTestLevelJson", FetchNewTestLevelJson);
    // One second after the start of 1970, so the install counts as decades old. Unlike ApplyDay,
    // this neither stores the save nor starts a new cooldown session.
    Add("CheatDay0", [] { PlayerSave().day0 = 1; });
    Add("ShowInterstitial", [] { AdHelper::ShowInterstitial(); });
    Add("ShowDebugRemoteConfigFetchCompleted", [] {
        Log::Info("Config fetch completed {0}", Strings::TrueOrFalse(GameConfigController::Instance()->fetchCompleted));
    });
    Add("ShowPopupUpdate", [] { Popups().popupUpdate().Show(true); });
    Add("ShowRatingIos", [] {});
    Add("RestartGame", RestartGame);
    Add("ShowMainMenu", [] { Popups().popupPopupMainMenu().Show(); });
    Add("HideMainMenu", [] { Popups().popupPopupMainMenu().Hide(); });
    Add("ForceCanActiveMistplay", ForceCanActiveMistplay);
    Add("ForceShowMistplay", [] {
        // The flags are set before the launch, so that it finds them on.
        ForceCanActiveMistplay();
        MistplayController::LaunchHex();
    });
    AddNumber("Gold", Gold);
    // Replaces the amount, where AddGold adds to it.
    Add("SetGold", [this] { PlayerSave().gold = Gold; });
    Add("LevelId", Text{[] { return LevelController::Instance()->currentMapAfterLoad; }});
}

}  // namespace frellow
