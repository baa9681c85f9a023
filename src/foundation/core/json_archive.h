#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/date_time.h"
#include "engine/core/enum_names.h"

namespace frellow {

/// Thrown for text that is not JSON, and for a value that does not fit its field.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Carries one value to or from JSON, so that a record lists its fields once for both directions:
///
///     void Transfer(JsonArchive& json, Chest& chest) { json.Field("opened", chest.opened); }
///
/// Reading leaves a field as it is when its member is missing or null, and ignores members that it does not know.
/// Enumerations are written as numbers and read as numbers or names; dates are ISO 8601 text.
class JsonArchive {
public:
    /// Gives false when the text is "null". Throws JsonError.
    template <class T>
    static bool Read(std::string_view text, T& value) {
        return ReadText(text, [&value](JsonArchive& json) { json.Carry(value); });
    }

    template <class T>
    static std::string Write(T value) {
        return WriteText([&value](JsonArchive& json) { json.Carry(value); });
    }

    /// Gives false when reading finds the member missing or null.
    template <class T>
    bool Field(const char* name, T& value) {
        return Member(name, [&value](JsonArchive& json) { json.Carry(value); });
    }

private:
    using Visit = std::function<void(JsonArchive&)>;

    JsonArchive(nlohmann::json& value, bool isReading) : value_(value), isReading_(isReading) {}

    static bool ReadText(std::string_view text, const Visit& visit);
    static std::string WriteText(const Visit& visit);
    bool Member(const char* name, const Visit& visit);

    /// The length of the list when reading; when writing, makes a list of `count`.
    std::size_t BeginList(std::size_t count);
    void Element(std::size_t index, const Visit& visit);
    void CarryEnum(int& value, const EnumTable& names);

    template <class T, class Convert>
    void CarryPlain(T& value, Convert convert, std::string_view expected);

    void Carry(bool& value);
    void Carry(int& value);
    void Carry(std::int64_t& value);
    void Carry(float& value);
    void Carry(double& value);
    void Carry(std::string& value);
    void Carry(DateTime& value);

    template <NamedEnum E>
    void Carry(E& value) {
        int number = static_cast<int>(value);
        CarryEnum(number, TableOf<E>());
        value = static_cast<E>(number);
    }

    template <class T>
    void Carry(std::optional<T>& value) {
        if (isReading_) value.emplace();
        if (value) Carry(*value);
    }

    template <class T>
    void Carry(std::vector<T>& list) {
        const std::size_t count = BeginList(list.size());
        if (isReading_) list.assign(count, T{});
        for (std::size_t index = 0; index < count; ++index) {
            Element(index, [&element = list[index]](JsonArchive& json) { json.Carry(element); });
        }
    }

    template <class Record>
    void Carry(Record& record) {
        Transfer(*this, record);
    }

    nlohmann::json& value_;
    bool isReading_;
};

/// The value that a JSON text holds, or nothing for "null". Throws JsonError.
template <class T>
std::optional<T> ParseJson(std::string_view text) {
    std::optional<T> value;
    JsonArchive::Read(text, value);
    return value;
}

}  // namespace frellow
