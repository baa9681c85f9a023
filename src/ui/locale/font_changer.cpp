#include "ui/locale/font_changer.h"

#include "foundation/locale/localization_manager.h"

namespace frellow::Game::Localization {

void FontChanger::Apply(std::string_view localeCode) {
    Label* label = GetNode().Get<Label>();
    if (!label) return;
    TextStyle style = label->Style();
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
