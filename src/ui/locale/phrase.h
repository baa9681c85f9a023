#pragma once

#include <string>
#include <string_view>

#include "foundation/locale/composite_format.h"

namespace frellow {

/// Words for the player that can be looked up again in another language: a key of the string table and the values
/// of its placeholders. Any string converts to one, as a key.
class Phrase {
public:
    Phrase() = default;
    Phrase(const char* key) : text_(key) {}
    Phrase(std::string_view key) : text_(key) {}
    Phrase(std::string key) : text_(std::move(key)) {}

    /// As in Phrase("level_0", 12).
    template <class First, class... Rest>
    Phrase(std::string_view key, const First& first, const Rest&... rest) : text_(key), args_{first, rest...} {}

    /// Words that are the same in every language, such as a number or a price.
    static Phrase Fixed(std::string text);

    explicit operator bool() const { return !text_.empty(); }

    /// In the selected language.
    std::string Resolve() const;

private:
    std::string text_;
    FormatArgs args_;
    bool isFixed_ = false;
};

}  // namespace frellow
