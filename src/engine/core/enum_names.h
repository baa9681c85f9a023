#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace frellow {

/// The names and numbers of one enumeration, read from the text of its declaration.
class EnumTable {
public:
    struct Entry {
        std::string name;
        int value;
    };

    /// Takes the enumerators as written: "None = -1, Gold, Gem".
    explicit EnumTable(std::string_view declaration);

    const std::vector<Entry>& Entries() const { return entries_; }
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name, bool ignoreCase) const;

private:
    std::vector<Entry> entries_;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    EnumeratorsOf(value);
};

template <NamedEnum E>
const EnumTable& TableOf() {
    static const EnumTable table(EnumeratorsOf(E{}));
    return table;
}

/// The enumerator's name, or its number when it has none.
template <NamedEnum E>
std::string NameOf(E value) {
    return TableOf<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const std::optional<int> value = TableOf<E>().ValueOf(name, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// The enumerator with this number, or nothing when none has it.
template <NamedEnum E>
std::optional<E> EnumOfNumber(int number) {
    for (const auto& entry : TableOf<E>().Entries()) {
        if (entry.value == number) return static_cast<E>(number);
    }
    return std::nullopt;
}

/// In the order of declaration.
template <NamedEnum E>
std::vector<E> ValuesOf() {
    std::vector<E> values;
    for (const auto& entry : TableOf<E>().Entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}

}  // namespace frellow

/// Declares an enumeration whose names can be written and read: FRELLOW_ENUM(Suit, Hearts, Spades = 3);
/// Explicit values must be plain decimal numbers.
#define FRELLOW_ENUM(Name, ...)                      \
    enum class Name;                                 \
    constexpr std::string_view EnumeratorsOf(Name) { \
        return #__VA_ARGS__;                         \
    }                                                \
    enum class Name { __VA_ARGS__ }

/// The same inside a class.
#define FRELLOW_MEMBER_ENUM(Name, ...)                      \
    enum class Name;                                        \
    friend constexpr std::string_view EnumeratorsOf(Name) { \
        return #__VA_ARGS__;                                \
    }                                                       \
    enum class Name { __VA_ARGS__ }
