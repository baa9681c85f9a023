/*
 * Parses a JSON text by recursive descent. Parse makes a Reader for one text, and ReadDocument
 * reads one value and refuses whatever follows it. ReadValue chooses by the first character and
 * calls itself again through ReadObject and ReadArray. The methods share one position, which each
 * moves past what it has read, and errors leave as JsonFormatError.
 */
#include <algorithm>
#include <charconv>

#include <fmt/core.h>
#include <unicode/unistr.h>

#include "offers/library/configs/offers_json.h"

namespace frellow::Talvex::ExternalOffers::Configs::OffersJson {
namespace {

constexpr std::u16string_view kWhiteSpace = u" \t\n\r";
constexpr std::u16string_view kNumberCharacters = u"0123456789+-.eE";
constexpr std::size_t kHexEscapeLength = 4;

std::u16string ToUtf16(std::string_view text) {
    const auto wide = icu::UnicodeString::fromUTF8(text);
    return {wide.getBuffer(), static_cast<std::size_t>(wide.length())};
}

std::string ToUtf8(std::u16string_view text) {
    std::string narrow;
    icu::UnicodeString(text.data(), static_cast<std::int32_t>(text.size())).toUTF8String(narrow);
    return narrow;
}

// Succeeds only when the whole text is used up: "12" is an integer, but "1.5" is not, since
// reading stops at the point.
template <class Number, class... Format>
std::optional<Number> ReadWhole(const std::string& text, Format... format) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, format...);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// Descends through one text, keeping one position in it.
class Reader {
public:
    explicit Reader(std::string_view json) : text_(ToUtf16(json)) {}

    JsonValue ReadDocument() {
        JsonValue value = ReadValue(0);
        SkipWhiteSpace();
        if (!AtEnd()) Fail("Unexpected trailing content");
        return value;
    }

private:
    JsonValue ReadValue(int depth) {
        const char16_t first = Peek();
        // The outermost container opens at depth 0, so 64 may be nested and the 65th fails.
        // Checking before the descent bounds the recursion.
        if ((first == '{' || first == '[') && depth == kMaxDepth) Fail("Nesting too deep");
        switch (first) {
            case '{': return {ReadObject(depth + 1)};
            case '[': return {ReadArray(depth + 1)};
            case '"': return {ReadString()};
            case 't': return ReadLiteral(u"true", {true});
            case 'f': return ReadLiteral(u"false", {false});
            case 'n': return ReadLiteral(u"null", {});
        }
        // Turns away starts such as "+1" or ".5", which JSON does not allow.
        if (first != '-' && (first < '0' || first > '9')) Fail(fmt::format("Unexpected character '{}'", Ahead(1)));
        return ReadNumber();
    }

    JsonObject ReadObject(int depth) {
        JsonObject map;
        ++position_;
        if (Accept('}')) return map;
        do {
            // Also catches a comma before the closing brace, since a key must follow each comma.
            if (Peek() != '"') Fail("Expected object key");
            std::string key = ReadString();
            if (!Accept(':')) Fail("Expected ':'");
            const auto earlier = std::ranges::find(map, key, &JsonMember::key);
            // A repeated key keeps its first place and takes its last value: {"a":1,"b":2,"a":3}
            // gives a = 3, then b = 2. The reference stays good during ReadValue, because nested
            // objects fill maps of their own.
            JsonMember& member = earlier == map.end() ? map.emplace_back(std::move(key)) : *earlier;
            member.value = ReadValue(depth);
        } while (Accept(','));
        if (!Accept('}')) Fail("Expected ',' or '}'");
        return map;
    }

    JsonArray ReadArray(int depth) {
        JsonArray list;
        ++position_;
        if (Accept(']')) return list;
        do {
            // After a comma a value must follow, so "[1,]" fails here on the bracket.
            list.push_back(ReadValue(depth));
        } while (Accept(','));
        if (!Accept(']')) Fail("Expected ',' or ']'");
        return list;
    }

    std::string ReadString() {
        std::u16string units;
        for (++position_; !AtEnd();) {
            const char16_t unit = text_[position_++];
            if (unit == '"') return ToUtf8(units);
            units += unit == '\\' ? ReadEscape() : unit;
        }
        throw JsonFormatError("Unterminated string.");
    }

    char16_t ReadEscape() {
        constexpr std::u16string_view kEscapes = u"\"/\\bfnrt";
        // Matches kEscapes place by place, so both must change together: "n" is at index 5 in one,
        // and the line feed at index 5 in the other.
        constexpr std::u16string_view kMeanings = u"\"/\\\b\f\n\r\t";
        if (AtEnd()) throw JsonFormatError("Unterminated escape sequence.");
        const std::size_t index = kEscapes.find(text_[position_]);
        // Fails before the position moves on, so that the message shows the offending character
        // and its place.
        if (index == kEscapes.npos && text_[position_] != 'u') Fail(fmt::format("Invalid escape '\\{}'", Ahead(1)));
        ++position_;
        return index == kEscapes.npos ? ReadHexUnit() : kMeanings[index];
    }

    char16_t ReadHexUnit() {
        // Without this check a text that ends early would hand over fewer digits, and "41" alone
        // would pass as a whole number.
        if (text_.size() - position_ < kHexEscapeLength) throw JsonFormatError("Incomplete \\u escape.");
        const auto unit = ReadWhole<std::uint16_t>(Ahead(kHexEscapeLength), 16);
        if (!unit) Fail("Invalid hexadecimal number");
        position_ += kHexEscapeLength;
        return *unit;
    }

    JsonValue ReadNumber() {
        // When the number ends the text, the search gives npos. The count is then larger than what
        // is left, and substr cuts it to the end.
        const std::string digits = Ahead(text_.find_first_not_of(kNumberCharacters, position_) - position_);
        const auto integer = ReadWhole<std::int64_t>(digits);
        const auto number = ReadWhole<double>(digits);
        if (!number) Fail(fmt::format("Invalid number '{}'", digits));
        position_ += digits.size();
        // "12" stays an integer, while "1e3" and 9223372036854775808, one above the highest 64-bit
        // integer, become floats.
        return integer ? JsonValue{*integer} : JsonValue{*number};
    }

    // What follows the literal is not checked here: in "trueish" the rest is refused by whichever
    // step comes next.
    JsonValue ReadLiteral(std::u16string_view literal, JsonValue value) {
        if (text_.compare(position_, literal.size(), literal) != 0) Fail("Invalid literal");
        position_ += literal.size();
        return value;
    }

    /// The next character that is not white space, which must exist.
    char16_t Peek() {
        SkipWhiteSpace();
        if (AtEnd()) throw JsonFormatError("Unexpected end of JSON.");
        return text_[position_];
    }

    // Moves on only when the character matches, though white space before it is skipped either
    // way. At the end of the text it throws through Peek.
    bool Accept(char16_t expected) {
        const bool isThere = Peek() == expected;
        if (isThere) ++position_;
        return isThere;
    }

    // The search gives npos when only white space is left; the minimum brings that back to the
    // size, on which the comparison in AtEnd relies.
    void SkipWhiteSpace() { position_ = std::min(text_.find_first_not_of(kWhiteSpace, position_), text_.size()); }
    bool AtEnd() const { return position_ == text_.size(); }
    std::string Ahead(std::size_t count) const { return ToUtf8(text_.substr(position_, count)); }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw JsonFormatError(fmt::format("{} at position {}.", problem, position_));
    }

    std::u16string text_;
    std::size_t position_ = 0;
};

}  // namespace

// Each call has its own Reader, so calls share no position.
JsonValue Parse(std::string_view json) {
    return Reader(json).ReadDocument();
}

}  // namespace frellow::Talvex::ExternalOffers::Configs::OffersJson
