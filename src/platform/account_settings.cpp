/*
 * Keeps one checked set of settings per run, read from the asset and open to overrides. Both the
 * asset and a whole object of overrides pass through Checked, so lookups meet only texts and lists
 * of texts.
 */
#include "platform/account_settings.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/run_local.h"
#include "engine/files/resources.h"

namespace frellow::AccountSettings {
namespace {

using nlohmann::json;

constexpr std::string_view kAsset = "settings.json";

const json& Checked(const json& values, std::string_view origin) {
    if (!values.is_object()) throw std::runtime_error(fmt::format("{} is not a JSON object.", origin));
    for (const auto& [key, value] : values.items()) {
        // An empty list passes, while a number or a list such as ["a", 3] throws.
        if (value.is_string() || (value.is_array() && std::ranges::all_of(value, &json::is_string))) continue;
        throw std::runtime_error(fmt::format("\"{}\" in {} is neither a text nor a list of texts.", key, origin));
    }
    return values;
}

struct Store {
    // Parsing is told not to throw: malformed text yields a discarded value, which Checked rejects
    // as no object.
    json values = Checked(json::parse(Resources::Read(kAsset), nullptr, false), kAsset);
};

const json& Find(std::string_view key) {
    const json& values = RunLocal<Store>().values;
    const auto found = values.find(key);
    if (found == values.end()) throw std::runtime_error(fmt::format("{} has no \"{}\".", kAsset, key));
    return *found;
}

}  // namespace

bool Has(std::string_view key) {
    return RunLocal<Store>().values.contains(key);
}

// Throws for a list too, just as GetList does for a single text.
std::string Get(std::string_view key) {
    return Find(key).get<std::string>();
}

std::vector<std::string> GetList(std::string_view key) {
    return Find(key).get<std::vector<std::string>>();
}

void Override(const json& values) {
    // Checked runs before the update, so a bad object changes nothing. A list replaces the old one
    // whole, and keys not mentioned stay.
    RunLocal<Store>().values.update(Checked(values, "\"settings\""));
}

void Override(std::string_view key, std::string_view value) {
    RunLocal<Store>().values[std::string(key)] = value;
}

}  // namespace frellow::AccountSettings
