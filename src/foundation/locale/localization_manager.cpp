/*
 * Works out which locale the game uses and keeps the choice in the preferences. Initialize
 * restores it at the start, ResolveFromRemoteConfig settles it when the remote setting arrives,
 * and SetLocale records the player's pick, which wins over both. All three select through Apply,
 * which falls back to English, and Locales::Select then raises the signal that Forwarder passes
 * on. The preferences outlast the run, while Decision holds what has happened in this one.
 */
#include "foundation/locale/localization_manager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/run_local.h"
#include "engine/core/strings.h"
#include "engine/files/prefs.h"
#include "foundation/host.h"
#include "foundation/locale/culture.h"
#include "foundation/locale/localization_helper.h"
#include "platform/device/device.h"

namespace frellow {
namespace LocalizationManager {
namespace {

using Locales::kEnglish;

constexpr std::string_view kPickKey = "SelectedLocale";
constexpr std::string_view kDetectedKey = "LocaleAutoDetected";
constexpr std::string_view kEnglishOnlyKey = "LocaleEnglishOnly";
constexpr std::string_view kSchemaKey = "LocaleSchemaV2";
constexpr int kUndecided = -1;

// Device languages that are taken by code alone; Apply turns one that does not ship into English.
constexpr std::array<std::string_view, 9> kKnownLanguages{"en", "fr", "it", "ja", "ko", "pt", "ru", "es", "vi"};

/// What has been decided in this run.
struct Decision {
    bool isEnglishOnly = false;
    bool isRemoteApplied = false;
    bool didDetectFromDevice = false;
    bool isDetectionLogged = false;
};

/// Passes on every change of the selected locale.
struct Forwarder : Object {
    Forwarder() {
        Locales::Changed().Connect(*this, [this](const Locale& locale) { changed.Emit(locale); });
    }

    Signal<const Locale&> changed;
};

/// The first scheme kept a detected locale under the key that now means the player's pick.
void Migrate() {
    if (Prefs::GetInt(kSchemaKey) == 1) return;
    Prefs::SetInt(kSchemaKey, 1);
    const std::string detected = Prefs::GetString(kPickKey);
    // A locale already stored as detected is not overwritten. The pick key is then cleared, so
    // that IsUserChosen does not take the old value for a choice.
    if (!detected.empty() && !Prefs::HasKey(kDetectedKey)) Prefs::SetString(kDetectedKey, detected);
    Prefs::DeleteKey(kPickKey);
    Prefs::Save();
}

/// Selects the locale with this code, or else English; false when there is neither.
bool Apply(std::string_view code) {
    const Locale* locale = FindLocale(code);
    if (!locale) locale = FindLocale(kEnglish);
    if (locale) Locales::Select(*locale);
    return locale != nullptr;
}

void ReportLanguage() {
    Use<FoundationHost>().LogEvent("language_set", {{"language_name", CurrentLocaleCode()}});
}

}  // namespace

void Initialize() {
    RunLocal<Forwarder>();
    // Must run before IsUserChosen, which would see the first scheme's key as a pick.
    Migrate();
    const int englishOnly = Prefs::GetInt(kEnglishOnlyKey, kUndecided);
    RunLocal<Decision>().isEnglishOnly = englishOnly == 1;
    if (IsUserChosen()) {
        Apply(Prefs::GetString(kPickKey));
    } else {
        // Only a stored 0 allows the detected locale; 1 and undecided both mean English.
        Apply(englishOnly == 0 ? Prefs::GetString(kDetectedKey) : kEnglish);
    }
}

void ResolveFromRemoteConfig(bool isEnglishOnly) {
    Decision& decision = RunLocal<Decision>();
    decision.isEnglishOnly = isEnglishOnly;
    decision.isRemoteApplied = true;
    Prefs::SetInt(kEnglishOnlyKey, isEnglishOnly ? 1 : 0);
    // The detected locale is stored and then reused, so a later change of the device's language
    // does not move the game until ClearSaved.
    if (!IsUserChosen() && !isEnglishOnly && Prefs::GetString(kDetectedKey).empty()) {
        Prefs::SetString(kDetectedKey, DetectDeviceLocale());
        decision.didDetectFromDevice = true;
    }
    Prefs::Save();
    if (IsUserChosen()) return;

    Apply(isEnglishOnly ? kEnglish : Prefs::GetString(kDetectedKey));
    // Comes after Apply, since the event carries the code of the locale now selected.
    LogDeviceDetectionIfNeeded();
}

bool SetLocale(std::string_view localeCode) {
    if (!Apply(localeCode)) return false;

    // Without this, the next start would take a pick that follows ClearSaved for one of the first scheme.
    Prefs::SetInt(kSchemaKey, 1);
    // Stores what was really selected: an unknown code is saved as "en".
    Prefs::SetString(kPickKey, CurrentLocaleCode());
    Prefs::Save();
    ReportLanguage();
    return true;
}

void ClearSaved() {
    for (const std::string_view key : {kPickKey, kDetectedKey, kEnglishOnlyKey, kSchemaKey}) Prefs::DeleteKey(key);
    Prefs::Save();
    RunLocal<Decision>() = {};
}

std::string DetectDeviceLocale() {
    const std::string language = Use<Device>().Language();
    // Keeps the language and drops what follows it: "pt-BR" gives "pt".
    std::string code = Strings::ToLower(language.substr(0, language.find_first_of("-_")));
    if (std::ranges::count(kKnownLanguages, code) > 0) return code;

    const std::string name = Strings::ToLower(Culture::EnglishName(code));
    for (const Locale& locale : AvailableLocales()) {
        // A prefix is enough, so "nb", Norwegian Bokmål, finds a locale named Norwegian. An empty
        // name is skipped because every text starts with it.
        if (!locale.name.empty() && name.starts_with(Strings::ToLower(locale.name))) return locale.code;
    }
    return kEnglish;
}

void LogDeviceDetectionIfNeeded() {
    Decision& decision = RunLocal<Decision>();
    if (decision.didDetectFromDevice && !std::exchange(decision.isDetectionLogged, true)) ReportLanguage();
}

std::string CurrentLocaleCode() {
    const Locale* selected = Locales::Selected();
    return selected ? selected->code : kEnglish;
}

bool IsEnglishOnly() {
    return RunLocal<Decision>().isEnglishOnly;
}

bool IsUserChosen() {
    return Prefs::HasKey(kPickKey);
}

bool RemoteDecisionApplied() {
    return RunLocal<Decision>().isRemoteApplied;
}

bool DidDetectFromDevice() {
    return RunLocal<Decision>().didDetectFromDevice;
}

bool IsLanguageSelectionAvailable() {
    // A player who has picked a language can still change it after the remote setting turns to
    // English only.
    return !IsEnglishOnly() || IsUserChosen();
}

const std::vector<Locale>& AvailableLocales() {
    return Locales::Available();
}

const Locale* FindLocale(std::string_view code) {
    const auto found = std::ranges::find(AvailableLocales(), code, &Locale::code);
    // Points into the list that Locales keeps for the run, as Select needs.
    return found == AvailableLocales().end() ? nullptr : &*found;
}

std::string GetDisplayName(const Locale* locale) {
    if (!locale) return {};
    // Reads the locale's own table, without the English texts mixed in, so a missing entry falls
    // back to the name and then to the code.
    std::string ownName = Locales::LoadTable(*locale)["lang_name_self"];
    if (!ownName.empty()) return ownName;
    return locale->name.empty() ? locale->code : locale->name;
}

Signal<const Locale&>& OnLocaleChanged() {
    return RunLocal<Forwarder>().changed;
}

}  // namespace LocalizationManager

void LocalizationBootstrap::Init() {
    // Comes first, since Preload loads nothing while no locale is selected.
    LocalizationManager::Initialize();
    LocalizationHelper::Preload();
}

}  // namespace frellow
