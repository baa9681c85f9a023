/*
 * Switches a label between the face of a language and its own. GetFontForLocale settles which face
 * a language gets, and Apply falls back to the remembered one. Enabling connects to the locale
 * signal and also applies the current language at once, so a label that missed a change while
 * disabled catches up.
 */
#include "ui/locale/font_changer.h"

#include <filesystem>
#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/files/resources.h"
#include "engine/text/font.h"
#include "foundation/locale/localization_manager.h"

namespace frellow::Game::Localization {
namespace {

/// Whether each face that a language has asked for was found, by the name of its file: a few for each language.
struct FontCache {
    std::map<std::string, bool, std::less<>> isFound;
};

}  // namespace

std::optional<LocaleFont> FontChanger::GetFontForLocale(std::string_view localeCode) {
    const std::optional<LocaleFont> font = FontOfLocale(localeCode);
    if (!font) return std::nullopt;
    const std::string_view file = Font::FileOf(font->weight, font->script);
    // An existing answer is left alone, so the file is looked for, and its absence logged, only at
    // the first request for that name. Two languages that share a missing face give one warning,
    // with the code of whichever asked first.
    const auto [entry, isNew] = RunLocal<FontCache>().isFound.try_emplace(std::string(file));
    if (isNew) {
        entry->second = Resources::Exists(file);
        if (!entry->second) {
            Log::Warning("[FontChanger] Font '{}' (locale '{}') not found in Resources/.",
                         std::filesystem::path(file).stem().string(), localeCode);
        }
    }
    return entry->second ? font : std::nullopt;
}

void FontChanger::Apply(std::string_view localeCode) {
    Label* label = GetNode().Get<Label>();
    if (!label) return;
    TextStyle style = label->Style();
    // Kept before the first change. Taken later, it could be the face of some language, and the
    // label would not get its own back.
    if (!originalFont_) originalFont_ = {style.weight, style.script};
    const LocaleFont font = GetFontForLocale(localeCode).value_or(*originalFont_);
    style.weight = font.weight;
    style.script = font.script;
    label->SetStyle(style);
}

void FontChanger::OnEnable() {
    Locales::Changed().Connect(*this, [this](const Locale& locale) { Apply(locale.code); });
    Apply(LocalizationManager::CurrentLocaleCode());
}

void FontChanger::OnDisable() {
    Locales::Changed().Disconnect(*this);
}

}  // namespace frellow::Game::Localization
