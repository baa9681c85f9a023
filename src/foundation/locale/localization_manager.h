#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/locale/locales.h"

namespace frellow {

/// Decides the game's language: the player's pick; else, once the remote configuration has allowed other languages,
/// the device's; else English. The decision is kept in the preferences.
namespace LocalizationManager {

/// Restores the decision of earlier runs.
void Initialize();
void ResolveFromRemoteConfig(bool isEnglishOnly);

/// Selects a locale as the player's pick; English for an unknown code. False when not even English exists.
bool SetLocale(std::string_view localeCode);

/// Forgets every decision. The selected locale stays.
void ClearSaved();

std::string DetectDeviceLocale();

/// Tells analytics, once in a run, of a locale that was detected in it.
void LogDeviceDetectionIfNeeded();

std::string CurrentLocaleCode();
bool IsEnglishOnly();
bool IsUserChosen();
bool RemoteDecisionApplied();
bool DidDetectFromDevice();
bool IsLanguageSelectionAvailable();

const std::vector<Locale>& AvailableLocales();
const Locale* FindLocale(std::string_view code);

/// The language's name for itself; empty for null.
std::string GetDisplayName(const Locale* locale);

Signal<const Locale&>& OnLocaleChanged();

}  // namespace LocalizationManager

namespace LocalizationBootstrap {

/// Chooses the locale and loads its texts, ahead of the first scene.
void Init();

}  // namespace LocalizationBootstrap

}  // namespace frellow
