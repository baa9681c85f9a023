#pragma once

#include <optional>
#include <string_view>

#include "engine/graphics/label.h"

namespace frellow {

/// The face in which one language is set.
struct LocaleFont {
    FontWeight weight = FontWeight::Bold;
    FontScript script = FontScript::Latin;
};

/// Vietnamese, Russian, Korean and Japanese have a face of their own; for any other code a label keeps the one it has.
constexpr std::optional<LocaleFont> FontOfLocale(std::string_view localeCode) {
    if (localeCode == "vi" || localeCode == "ru") return LocaleFont{};
    if (localeCode == "ko") return LocaleFont{.script = FontScript::Korean};
    if (localeCode == "ja") return LocaleFont{.script = FontScript::Japanese};
    return std::nullopt;
}

}  // namespace frellow
