/*
 * Lists the shipped languages, holds the selected one and reads their string tables from JSON. One
 * State keeps list, selection and signal together; the selection is a pointer into that list,
 * which is const and so never moves its elements.
 */
#include "foundation/locale/locales.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/files/resources.h"
#include "foundation/locale/culture.h"

namespace frellow::Locales {
namespace {

constexpr std::string_view kFolder = "locales";

std::vector<Locale> FindLocales() {
    std::vector<Locale> locales;
    for (const std::filesystem::path file : Resources::List(kFolder)) {
        const std::string code = file.stem();
        if (file.extension() == ".json") locales.push_back({code, Culture::EnglishName(code)});
    }
    std::ranges::stable_partition(locales, [](const Locale& locale) { return locale.code == kEnglish; });
    return locales;
}

struct State {
    const std::vector<Locale> available = FindLocales();
    const Locale* selected = nullptr;
    Signal<const Locale&> changed;
};

}  // namespace

const std::vector<Locale>& Available() {
    return RunLocal<State>().available;
}

const Locale* Selected() {
    return RunLocal<State>().selected;
}

void Select(const Locale& locale) {
    // Compares addresses, so a copy of a listed Locale would count as a new one. The selection is
    // set before the signal is raised, so listeners already read the new one.
    if (std::exchange(RunLocal<State>().selected, &locale) != &locale) Changed().Emit(locale);
}

Signal<const Locale&>& Changed() {
    return RunLocal<State>().changed;
}

StringTable LoadTable(const Locale& locale) {
    const std::string name = fmt::format("{}/{}.json", kFolder, locale.code);
    try {
        // One value that is not a string makes the conversion throw, and the whole table is then
        // empty.
        return nlohmann::json::parse(Resources::Read(name)).get<StringTable>();
    } catch (const std::exception& error) {
        Log::Error("[Localize] Cannot read {}: {}", name, error.what());
        return {};
    }
}

}  // namespace frellow::Locales
