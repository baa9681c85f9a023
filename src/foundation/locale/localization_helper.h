#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "foundation/locale/composite_format.h"

namespace frellow {

/// Looks up the texts that the player reads, in the selected language. One that is not translated yet is English.
namespace Game::Localization::LocalizationHelper {

/// The key itself when there is no such text.
std::string Get(std::string_view key);

/// The text with its numbered placeholders filled: Format("level_0", {12}). A text that does not fit the arguments
/// is logged and filled as far as it goes.
std::string Format(std::string_view key, const FormatArgs& args);

/// Loads the selected language's texts now instead of at the first lookup.
void Preload();

/// Raised once lookups give the new language.
Signal<>& OnLocaleChanged();

}  // namespace Game::Localization::LocalizationHelper

namespace LocalizationHelper = Game::Localization::LocalizationHelper;

}  // namespace frellow
