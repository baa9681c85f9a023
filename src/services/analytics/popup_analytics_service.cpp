/*
 * Turns popup displays, popup interactions and visits to the shop into events for the three
 * analytics services. The tracking functions lead to Send with an event name and a callback; Send
 * runs the callback inside Attempt to gather the parameters, then passes the result to Firebase
 * first and the other two after it. Popup names are normalized before they are matched against the
 * rule tables, whereas the screen is found from the class name as it is. Without a FirebaseManager
 * instance none of the services gets the event.
 */
#include "services/analytics/popup_analytics_service.h"

#include <span>
#include <vector>

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "foundation/config/game_config_controller.h"
#include "foundation/core/fb_utils.h"
#include "foundation/save/save_controller.h"
#include "services/analytics/byte_brew_manager.h"
#include "services/analytics/event_text.h"
#include "services/analytics/firebase_manager.h"
#include "services/analytics/game_analytics_manager.h"
#include "services/analytics/popup_session.h"
#include "services/host.h"
#include "ui/popups/base_popup.h"

namespace frellow::PopupAnalyticsService {
namespace {

constexpr std::string_view kUnknownPopup = "unknown_popup";
constexpr std::string_view kPurchased = "purchased";

/// A name that holds `part` stands for `result`. In each table the first match counts.
struct Rule {
    std::string_view part;
    std::string_view result;
};

// The parts are matched with their capitals against the class name, and order decides between
// several: a class name holding both "Shop" and "Win" gives "shop".
constexpr Rule kScreensByClass[] = {{"Shop", "shop"},
                                    {"MainMenu", "home_screen"},
                                    {"Theme", "theme"},
                                    {"Settings", "settings"},
                                    {"EndGame", "level_fail"},
                                    {"OutOf", "level_fail"},
                                    {"WarningExit", "level_fail"},
                                    {"Win", "level_end"},
                                    {"ReceiveReward", "level_end"},
                                    {"UnlockNewAceCard", "level_end"}};

// Matched against normalized names, so the parts are in lower case with underscores. A part may
// sit anywhere in the name: "shop_reward" gives "iap", because "shop" comes before "reward".
constexpr Rule kTypesByName[] = {{"iap", "iap"},           {"offer", "iap"},     {"shop", "iap"},
                                 {"no_ads", "iap"},        {"halloween", "iap"}, {"rating", "rate_us"},
                                 {"reward", "reward"},     {"unlock", "reward"}, {"win", "reward"},
                                 {"tutorial", "tutorial"}, {"fiam", "event"},    {"event", "event"}};

constexpr Rule kPlacementsByName[] = {{"buy_stamina", "refill_life_popup"}, {"end_game", "revive_popup"},
                                      {"out_of", "revive_popup"},           {"warning_exit", "revive_popup"},
                                      {"skip", "skip_level_popup"},         {"buy_booster", "booster_popup"}};

// Off by default, so failures caught by Attempt stay silent until EnableDebugLog turns it on.
struct DebugLog {
    bool isEnabled = false;
};

std::string Match(std::span<const Rule> rules, std::string_view name, std::string_view fallback) {
    for (const Rule& rule : rules) {
        if (name.find(rule.part) != name.npos) return std::string(rule.result);
    }
    return std::string(fallback);
}

// Keeps a failing step from stopping its caller: a std::exception ends the rest of that step, and
// whatever it had set before stays. Calls can be nested, as in Send, where an inner failure does
// not end the outer step.
template <class Work>
void Attempt(std::string_view step, Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        if (RunLocal<DebugLog>().isEnabled) Log::Warning("[PopupAnalytics] failed {}: {}", step, error.what());
    }
}

std::string ResolveMode() {
    std::optional<EndGameMode> mode;
    // The mode at the table comes first, and the goal of the current level fills in when there is
    // none. If reading them throws, the mode stays empty, which equals neither value below and so
    // gives "classic".
    Attempt("resolve_mode", [&] {
        mode = Use<ServicesHost>().TableMode();
        if (!mode)
            mode = GameConfigController::Instance()->GetGoalConfig(FBUtils::GetClassicLevel()).goal.GetModeGame();
    });
    if (mode == EndGameMode::MoveCardToTarget) return "move_card_to_target";
    return mode == EndGameMode::TravelCoin ? "collect_coin" : "classic";
}

bool IsLevelScene() {
    // Lower case makes the comparison independent of the scene name's capitals: "Level_3" counts
    // as a level.
    const std::string scene = Strings::ToLower(Scenes::Current());
    return scene == "playscene" || scene.starts_with("level");
}

std::string ResolveScreen(const BasePopup* popup) {
    // typeid of the dereferenced popup gives its actual class rather than BasePopup. A class
    // without a rule is placed by the current scene.
    return Match(kScreensByClass, popup ? ClassName(typeid(*popup)) : "", IsLevelScene() ? "gameplay" : "home_screen");
}

std::string ResolveName(const BasePopup* popup, std::string_view popupName) {
    return popupName.empty() ? GetDefaultPopupName(popup) : NormalizeName(popupName);
}

// The name must already be normalized, since kTypesByName is searched with it; a given type takes
// precedence over that search.
EventParams CommonParams(const BasePopup* popup, const std::string& name, std::string_view type) {
    return {{"mode", ResolveMode()},
            {"screen", ResolveScreen(popup)},
            {"popup_type", type.empty() ? Match(kTypesByName, name, "general") : NormalizeName(type)},
            {"pop_up_name", name},
            {"level", FBUtils::GetClassicLevel()},
            {"day_x", FBUtils::GetLifetimeDay()}};
}

int Held(ItemType type) {
    return SaveController::Instance() ? SaveController::Instance()->GetItem(type) : 0;
}

/// A balance that cannot be read is reported as none at all.
void AddBalances(EventParams& params) {
    using enum ItemType;
    // These zeros stay in place if reading a balance throws, as the text is replaced only once the
    // whole new one is built. The boosters have a step of their own, so one failure does not cost
    // both texts.
    std::string currencies = "coins=0;gems=0;life=0;travel_coin=0";
    Attempt("build_currency_balance", [&] {
        currencies = fmt::format("coins={};gems={};life={};travel_coin={}", Held(Gold), Held(Gem),
                                 Held(Stamina_Classic), Held(TravelCoin));
    });
    std::string boosters = "undo=0;hint=0;shuffle=0;restart=0;skip_tickets=0";
    Attempt("build_booster_balance", [&] {
        boosters = fmt::format("undo={};hint={};shuffle={};restart={};skip_tickets={}", Held(Undo_Booster),
                               Held(Hint_Booster), Held(Shuffle_Booster), Held(Restart_Booster), Held(AdsTicket));
    });
    params["currency_balance"] = currencies;
    params["booster_balance"] = boosters;
}

void LogForDebugging(const std::string& event, const EventParams& params) {
    std::vector<std::string> entries;
    for (const auto& [key, value] : params) entries.push_back(fmt::format("{0}={1}", key, EventText(value)));
    Log::Info("[PopupAnalytics] {}: {}", event, entries.empty() ? "{}" : Strings::Join(entries, ", "));
    // Send stops right after this in the same case, so the log tells why nothing arrives.
    if (!FirebaseManager::Instance()) {
        Log::Warning("[PopupAnalytics] skipped {}: FirebaseManager.Instance is null", event);
    }
}

/// `describe` gives the event's parameters.
template <class Describe>
void Send(const std::string& event, Describe describe) {
    Attempt(event, [&] {
        // Built even when there is no FirebaseManager, so a display is counted in the session
        // although it is not sent.
        const EventParams params = describe();
        if (RunLocal<DebugLog>().isEnabled) LogForDebugging(event, params);
        if (!FirebaseManager::Instance()) return;

        // The property goes ahead of the event, and in a step of its own so that an exception
        // while reading the save does not cost the event.
        Attempt("sync_purchaser_property", [] {
            const bool hasBought = SaveController::Instance() && PlayerSave().boughFirstIap;
            FirebaseManager::SetUserProperty("purchaser", hasBought ? "1" : "0");
        });
        FirebaseManager::LogEvent(event, params);
        // This service and the next have separate steps, so that an exception in the first does
        // not keep the event from the second; the suffix names the service in the debug log.
        Attempt(event + "_gameanalytics", [&] { Corvane::Services::GameAnalyticsManager::LogEvent(event, params); });
        Attempt(event + "_bytebrew", [&] { Corvane::Services::ByteBrewManager::LogEvent(event, params); });
    });
}

void SendDisplay(const BasePopup* popup, std::string_view popupName, std::string_view type) {
    Send("popup_displayed", [&] {
        const std::string name = ResolveName(popup, popupName);
        EventParams params = CommonParams(popup, name, type);
        AddBalances(params);
        // This call raises the stored count of the session, so it must run once per display: the
        // third display of a name in one session gives 3. It comes last, so an exception that
        // escapes the steps above leaves the count alone.
        params["pop_up_display_num"] = CountPopupDisplay(name);
        return params;
    });
}

void SendInteraction(const BasePopup* popup, std::string_view popupName, std::string_view type,
                     std::string_view action) {
    Send("popup_interaction", [&] {
        EventParams params = CommonParams(popup, ResolveName(popup, popupName), type);
        params["pop_up_action"] = NormalizeName(action);
        return params;
    });
}

}  // namespace

void TrackDisplayed(const BasePopup& popup, std::string_view popupName, std::string_view popupType) {
    SendDisplay(&popup, popupName, popupType);
}

void TrackDisplayed(std::string_view popupName, std::string_view popupType) {
    SendDisplay(nullptr, popupName, popupType);
}

void TrackInteraction(const BasePopup& popup, std::string_view action, std::string_view popupName,
                      std::string_view popupType) {
    SendInteraction(&popup, popupName, popupType, action);
}

void TrackInteraction(std::string_view popupName, std::string_view popupType, std::string_view action) {
    SendInteraction(nullptr, popupName, popupType, action);
}

void TrackPurchaseInteraction(const std::optional<IAPPurchaseContext>& context, std::string_view productId) {
    if (!context || context->Source != IAPPurchaseContext::SourcePopup) return;
    // A context with a popup lets the popup report the purchase, product included. Otherwise the
    // stored name stands in and the product is left out; normalizing that name a second time does
    // not change it.
    if (context->Popup) {
        context->Popup->TrackPopupInteraction(kPurchased, productId);
    } else if (!context->PopupName.empty()) {
        TrackInteraction(context->PopupName, "iap", kPurchased);
    }
}

void LogShopButtonTap() {
    Send("shop_button_tap", [] { return EventParams{{"level_id", FBUtils::GetClassicLevel()}}; });
}

void LogShopRedirect(std::string_view tapPlacement) {
    Send("shop_redirect", [&] {
        EventParams params{{"level_id", FBUtils::GetClassicLevel()}, {"tap_placement", NormalizeName(tapPlacement)}};
        AddBalances(params);
        return params;
    });
}

void LogShopRedirectByScreen(std::string_view homePlacement, std::string_view levelPlacement) {
    LogShopRedirect(IsLevelScene() ? levelPlacement : homePlacement);
}

void LogShopRedirectFromPopup(const BasePopup* popup, std::string_view fallbackPlacement) {
    const std::string name = GetDefaultPopupName(popup);
    // A null popup has no name to go by and uses the fallback. Otherwise "popup_end_game" gives
    // "revive_popup", and a name without a rule is its own placement.
    LogShopRedirect(name == kUnknownPopup ? std::string(fallbackPlacement) : Match(kPlacementsByName, name, name));
}

std::string NormalizeName(std::string_view text) {
    const auto source = icu::UnicodeString::fromUTF8(text);
    std::string name;
    UChar32 previous = 0;
    // Steps by whole code points, since some characters take two units of the UTF-16 string.
    for (int index = 0; index < source.length(); index = source.moveIndex32(index, 1)) {
        const UChar32 character = source.char32At(index);
        // Keeps an underscore from coming first or twice in a row.
        const bool canBreak = !name.empty() && !name.ends_with('_');
        if (u_isalnum(character)) {
            // A capital opens a new word only after a character that is not one, so "Level12Popup"
            // gives "level12_popup" while "IAPShop" stays together as "iapshop".
            if (canBreak && u_isupper(character) && !u_isupper(previous)) name += '_';
            icu::UnicodeString(u_tolower(character)).toUTF8String(name);
            previous = character;
        } else if (canBreak) {
            name += '_';
        }
    }
    // At most one underscore can be left at the end, so one removal is enough: "No Ads!" gives
    // "no_ads".
    if (name.ends_with('_')) name.pop_back();
    return name.empty() ? "unknown" : name;
}

std::string GetDefaultPopupName(const BasePopup* popup) {
    return popup ? NormalizeName(ClassName(typeid(*popup))) : std::string(kUnknownPopup);
}

void EnableDebugLog(bool enabled) {
    RunLocal<DebugLog>().isEnabled = enabled;
}

}  // namespace frellow::PopupAnalyticsService
