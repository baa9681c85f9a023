/*
 * Keeps the preferences in one Store for each run, which reads the file when it is made. The typed
 * getters go through Find and the setters through Set, and whatever alters a value marks the store
 * as changed. Save writes the whole map back through Files::Replace, and does so only when that
 * mark is set.
 */
#include "engine/files/prefs.h"

#include <map>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/files/files.h"

namespace frellow::Prefs {
namespace {

using Json = nlohmann::json;
using Value = std::variant<int, float, std::string>;

/// The preferences in memory, read on first use.
struct Store {
    // The fields below have their initial values before this body runs, so `path` is ready here. A
    // missing file leaves the store empty without an error.
    Store() {
        try {
            if (const auto text = Files::Read(path)) Parse(*text);
        } catch (const std::exception& error) {
            Log::Error("The preferences cannot be read and start anew: {}", error.what());
            SetAside();
        }
    }

    void Parse(const std::string& text) {
        // The whole text is parsed before the first value is stored, so broken JSON leaves the map
        // empty.
        const Json document = Json::parse(text);
        if (!document.is_object()) throw std::runtime_error("they are not a JSON object");
        // Entries that fit none of the three kinds, such as true, null or 3000000000, are skipped
        // and so are not in the next file written.
        for (const auto& [key, value] : document.items()) {
            if (value.is_string()) {
                values[key] = value.get<std::string>();
            } else if (value.is_number_float()) {
                values[key] = value.get<float>();
            } else if (value.is_number() && std::in_range<int>(value.get<std::int64_t>())) {
                values[key] = value.get<int>();
            }
        }
    }

    void SetAside() {
        try {
            Files::MoveAside(path);
        } catch (const Files::Error& error) {
            Log::Error("{}", error.what());
        }
    }

    Files::Path path = Files::DataFolder() / "prefs.json";
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
};

template <class T>
const T* Find(std::string_view key) {
    const auto& values = RunLocal<Store>().values;
    const auto entry = values.find(key);
    // The kind must match exactly: an int 3 asked for as a float gives null, and so the fallback
    // rather than 3.0.
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

void Set(std::string_view key, Value value) {
    Store& store = RunLocal<Store>();
    const auto entry = store.values.find(key);
    // Variants are equal only when they hold the same kind, so a float 1 over an int 1 counts as a
    // change.
    if (entry != store.values.end() && entry->second == value) return;
    store.values.insert_or_assign(std::string(key), std::move(value));
    store.changed = true;
}

}  // namespace

bool HasKey(std::string_view key) {
    return RunLocal<Store>().values.contains(key);
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : RunLocal<Store>().values) keys.push_back(key);
    return keys;
}

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void DeleteKey(std::string_view key) {
    Store& store = RunLocal<Store>();
    // Deleting a missing key must not clear the mark of an earlier unsaved change, hence `|=`.
    store.changed |= store.values.erase(std::string(key)) > 0;
}

void DeleteAll() {
    Store& store = RunLocal<Store>();
    store.changed |= !store.values.empty();
    store.values.clear();
}

bool Save() {
    Store& store = RunLocal<Store>();
    if (!store.changed) return true;

    Json document = Json::object();
    for (const auto& [key, value] : store.values) {
        document[key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    try {
        // Bytes that are not UTF-8 are replaced, since dump would otherwise throw an exception
        // that the handler below does not catch.
        Files::Replace(store.path, document.dump(1, ' ', false, Json::error_handler_t::replace));
    } catch (const Files::Error& error) {
        Log::Error("The preferences were not saved. {}", error.what());
        return false;
    }
    store.changed = false;
    return true;
}

}  // namespace frellow::Prefs
