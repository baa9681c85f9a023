/*
 * Trims, compares, splits, parses and encodes text without keeping any state. Functions that
 * return a string_view point into the caller's text, which must outlive the result; the others
 * build new strings. Number parsing goes through Trim and then ParseExactly, which PercentDecode
 * also uses for its hex digits. ICU supplies the character rules, and OpenSSL the Base64 and the
 * digest.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace frellow::Strings {
namespace {

// Bytes of 0x80 and above pass through unchanged, so multi-byte UTF-8 sequences stay whole, and
// the locale plays no part.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

template <class Number, class... Options>
std::optional<Number> ParseExactly(std::string_view text, Options... options) {
    Number value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value, options...);
    // from_chars stops at the first character it cannot use, so "12x" parses but leaves `end`
    // short of `last` and is refused. Empty and out-of-range text set `error`.
    return error == std::errc() && end == last ? std::optional(value) : std::nullopt;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus and
    // therefore fails instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return ParseExactly<Number>(text);
}

}  // namespace

std::string_view Trim(std::string_view text) {
    // Starting at the end makes text of nothing but white space, or no text at all, come out as an
    // empty view.
    std::size_t first = text.size();
    std::size_t end = text.size();
    for (std::size_t next = 0; next < text.size();) {
        const std::size_t start = next;
        UChar32 character = 0;
        U8_NEXT(Bytes(text), next, text.size(), character);
        // A malformed sequence decodes to a negative value and counts as content, so it is never
        // trimmed.
        if (character >= 0 && u_isUWhiteSpace(character)) continue;
        first = std::min(first, start);
        end = next;
    }
    return text.substr(first, end - first);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

bool LessIgnoreCase::operator()(std::string_view a, std::string_view b) const {
    // Folding to upper case affects the order as well: '_' sorts after the letters, where lower
    // case would put it before them.
    return std::ranges::lexicographical_compare(a, b, {}, Upper, Upper);
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    // Steps over a whole code point at a time, so the cut never falls inside a sequence: two
    // characters of "aéb" are three bytes.
    for (; count > 0 && end < text.size(); --count) U8_FWD_1(Bytes(text), end, text.size());
    return text.substr(0, end);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end = 0; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    // The rest after the last separator is a piece too: "a," gives "a" and "", and empty text
    // gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 for ever, so the text is returned unchanged. Replacements
    // are not searched again: "aaa" with "aa" to "b" gives "ba".
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != text.npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    const std::optional<double> value = Parse<double>(text);
    // from_chars also accepts "inf" and "nan"; neither gets past this test.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // Only ASCII letters differ between the two cases, so each byte of "é" is escaped, giving
        // "%C3%A9".
        const bool isLetter = Lower(c) != Upper(c);
        if (isLetter || std::string_view("0123456789-._~").find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        const bool isEscape = text.size() >= 3 && text.front() == '%';
        const auto byte = isEscape ? ParseExactly<unsigned char>(text.substr(1, 2), 16) : std::nullopt;
        // A '%' without two hex digits after it is copied as it stands, and decoding resumes at
        // the next character.
        decoded += byte ? static_cast<char>(*byte) : text.front();
        text.remove_prefix(byte ? 3 : 1);
    }
    return decoded;
}

std::string Base64(std::string_view bytes) {
    // EVP_EncodeBlock also writes a closing NUL, hence the extra byte: 5 input bytes need 8
    // characters and 1 more. The resize then cuts it off.
    std::string encoded((bytes.size() + 2) / 3 * 4 + 1, '\0');
    encoded.resize(EVP_EncodeBlock(WritableBytes(encoded), Bytes(bytes), static_cast<int>(bytes.size())));
    return encoded;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
    const int length = EVP_DecodeBlock(WritableBytes(bytes), Bytes(text), static_cast<int>(text.size()));
    // EVP_DecodeBlock counts padding as zero bytes: "TQ==" gives 3, less 2 leaves the single byte
    // "M". Its -1 for malformed text is below every padding and ends here.
    if (length < padding) return std::nullopt;
    bytes.resize(length - padding);
    return bytes;
}

std::string Hex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(Bytes(bytes), Bytes(bytes) + bytes.size(), ""));
}

std::string Sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(Bytes(bytes), bytes.size(), WritableBytes(digest));
    return digest;
}

}  // namespace frellow::Strings
