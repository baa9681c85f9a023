#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"

/// How numbers and dates are written where the device is at home, whatever language the game is set to.
namespace frellow::Culture {

const std::string& DecimalSeparator();
const std::string& GroupSeparator();

/// The short date and the time to the second.
std::string GeneralDateTime(DateTime date);

/// In any script.
std::string ToUpper(std::string_view text);

/// "German" for "de" or "de-AT"; empty for a code that names no language.
std::string EnglishName(std::string_view languageCode);

}  // namespace frellow::Culture
