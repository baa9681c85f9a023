#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/signal.h"

namespace frellow {

/// One language that the game speaks.
struct Locale {
    /// As in "fr".
    std::string code;

    /// The language's name in English; empty for a code that names none.
    std::string name;
};

using StringTable = std::map<std::string, std::string, std::less<>>;

/// The languages that ship in "locales/", and which of them is selected. LocalizationManager decides that.
namespace Locales {

inline constexpr char kEnglish[] = "en";

/// English first, then by code. The list stands for the whole run.
const std::vector<Locale>& Available();

/// Null until one is selected.
const Locale* Selected();

/// Takes one of Available, and raises Changed unless it is selected already.
void Select(const Locale& locale);
Signal<const Locale&>& Changed();

/// The locale's own texts. A table that cannot be read is logged and is empty.
StringTable LoadTable(const Locale& locale);

}  // namespace Locales

}  // namespace frellow
