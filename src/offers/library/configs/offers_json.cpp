/*
 * Reads typed values out of parsed JSON without failing on a missing key or a wrong type. The
 * getters look a key up through At, which gives a shared null value for a missing one, so that
 * both cases end in the same fallback. The conversions to numbers are shared with callers that
 * walk through arrays themselves.
 */
#include "offers/library/configs/offers_json.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace frellow::Talvex::ExternalOffers::Configs::OffersJson {
namespace {

// Searches from the front, which is enough because the reader keeps keys unique. The null is
// static so that a reference to it can be returned.
const JsonValue& At(const JsonObject& map, std::string_view key) {
    static const JsonValue kNull;
    const auto found = std::ranges::find(map, key, &JsonMember::key);
    return found == map.end() ? kNull : found->value;
}

// Gives a reference that outlives the call, so a loop can run over it directly. There is one
// shared empty container per type.
template <class T>
const T& OrEmpty(const T* container) {
    static const T kEmpty;
    return container ? *container : kEmpty;
}

template <class Integer>
std::optional<Integer> ToInteger(const JsonValue& value) {
    // Keeps the low bits when the target is narrower: 4294967297 becomes 1 as an int.
    if (const auto* integer = value.As<std::int64_t>()) return static_cast<Integer>(*integer);
    const auto* number = value.As<double>();
    if (!number) return std::nullopt;

    // Unlike the highest integer, the lowest and its negative are exact as floats.
    constexpr auto kLowest = static_cast<double>(std::numeric_limits<Integer>::min());
    const double whole = std::trunc(*number);
    // The range is checked before the cast, which is undefined for a value that does not fit. For
    // an int, 2147483647.5 is cut to 2147483647 and passes, while 2147483648.0 gives nothing.
    return whole >= kLowest && whole < -kLowest ? std::optional(static_cast<Integer>(whole)) : std::nullopt;
}

}  // namespace

std::optional<JsonObject> TryParseObject(std::string_view json) {
    try {
        JsonValue value = Parse(json);
        // The value is local, so its members can be moved out instead of copied. Valid JSON of
        // another type, such as a list, falls through to nothing.
        if (auto* map = std::get_if<JsonObject>(&value.data)) return std::move(*map);
    } catch (const JsonFormatError&) {
        // To the caller, a broken text is as good as none.
    }
    return std::nullopt;
}

std::optional<int> ToInt(const JsonValue& value) {
    return ToInteger<int>(value);
}

std::optional<std::int64_t> ToLong(const JsonValue& value) {
    return ToInteger<std::int64_t>(value);
}

std::optional<float> ToFloat(const JsonValue& value) {
    if (const auto* integer = value.As<std::int64_t>()) return static_cast<float>(*integer);
    if (const auto* number = value.As<double>()) return static_cast<float>(*number);
    return std::nullopt;
}

// Only true and false count; 1 or "true" gives the fallback.
bool GetBool(const JsonObject& map, std::string_view key, bool fallback) {
    const auto* value = At(map, key).As<bool>();
    return value ? *value : fallback;
}

int GetInt(const JsonObject& map, std::string_view key, int fallback) {
    return ToInt(At(map, key)).value_or(fallback);
}

std::int64_t GetLong(const JsonObject& map, std::string_view key, std::int64_t fallback) {
    return ToLong(At(map, key)).value_or(fallback);
}

float GetFloat(const JsonObject& map, std::string_view key, float fallback) {
    return ToFloat(At(map, key)).value_or(fallback);
}

// An empty text is a value and is returned, not replaced by the fallback.
std::string GetString(const JsonObject& map, std::string_view key, std::string_view fallback) {
    const auto* value = At(map, key).As<std::string>();
    return value ? *value : std::string(fallback);
}

// The pointer leads into the map, so it is good only while the map lives unchanged.
const JsonArray* GetArray(const JsonObject& map, std::string_view key) {
    return At(map, key).As<JsonArray>();
}

const JsonObject* GetObject(const JsonObject& map, std::string_view key) {
    return At(map, key).As<JsonObject>();
}

const JsonArray& ElementsOf(const JsonObject& map, std::string_view key) {
    return OrEmpty(GetArray(map, key));
}

const JsonObject& MembersOf(const JsonObject& map, std::string_view key) {
    return OrEmpty(GetObject(map, key));
}

}  // namespace frellow::Talvex::ExternalOffers::Configs::OffersJson
