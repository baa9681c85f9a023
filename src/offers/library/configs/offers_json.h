#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace frellow::Talvex::ExternalOffers::Configs {

struct JsonMember;
struct JsonValue;

using JsonArray = std::vector<JsonValue>;

/// In the order in which the keys first occurred.
using JsonObject = std::vector<JsonMember>;

/// One value of a JSON text. Null is the first alternative.
struct JsonValue {
    /// Null when the value is of another type.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&data);
    }

    std::variant<std::monostate, bool, std::int64_t, double, std::string, JsonArray, JsonObject> data;
};

/// A key of an object and its value.
struct JsonMember {
    std::string key;
    JsonValue value;
};

/// A syntax error. Its message gives the position in UTF-16 units.
class JsonFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The library's own reader: strict about syntax, and tolerant about types. A read of a missing key, or of a value of
/// another type, gives the fallback or null.
namespace OffersJson {

inline constexpr int kMaxDepth = 64;

/// Throws JsonFormatError, also for nesting deeper than kMaxDepth.
JsonValue Parse(std::string_view json);
std::optional<JsonObject> TryParseObject(std::string_view json);

/// An integer keeps its low bits. A float is cut toward zero, and gives nothing when it is too large.
std::optional<int> ToInt(const JsonValue& value);
std::optional<std::int64_t> ToLong(const JsonValue& value);
std::optional<float> ToFloat(const JsonValue& value);

bool GetBool(const JsonObject& map, std::string_view key, bool fallback = false);
int GetInt(const JsonObject& map, std::string_view key, int fallback = 0);
std::int64_t GetLong(const JsonObject& map, std::string_view key, std::int64_t fallback = 0);
float GetFloat(const JsonObject& map, std::string_view key, float fallback = 0);
std::string GetString(const JsonObject& map, std::string_view key, std::string_view fallback = {});
const JsonArray* GetArray(const JsonObject& map, std::string_view key);
const JsonObject* GetObject(const JsonObject& map, std::string_view key);

/// The same two for a loop, in which what is absent is empty.
const JsonArray& ElementsOf(const JsonObject& map, std::string_view key);
const JsonObject& MembersOf(const JsonObject& map, std::string_view key);

}  // namespace OffersJson

}  // namespace frellow::Talvex::ExternalOffers::Configs
