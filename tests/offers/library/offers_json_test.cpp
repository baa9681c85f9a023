/*
 * Checks the JSON reader: the exact message for broken text, the order and lookup of keys, and how
 * numbers are cut to integers. Messages are compared in full, so a change of wording or of
 * position fails.
 */
#include "offers/library/configs/offers_json.h"

#include <gtest/gtest.h>

namespace frellow::Talvex::ExternalOffers::Configs::OffersJson {
namespace {

// Gives an empty text when parsing succeeds, so one comparison covers both outcomes.
std::string ErrorOf(std::string_view text) {
    try {
        Parse(text);
        return {};
    } catch (const JsonFormatError& error) {
        return error.what();
    }
}

TEST(OffersJsonTest, NamesEachSyntaxErrorAndItsPosition) {
    // Positions count from 0 in UTF-16 units: in the case with the emoji it takes two, which puts
    // the trailing letter at 5.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Unexpected end of JSON."},
        {"[1", "Unexpected end of JSON."},
        {R"({"a":1,})", "Expected object key at position 7."},
        {R"({"a" 1})", "Expected ':' at position 5."},
        {R"({"a":1 "b"})", "Expected ',' or '}' at position 7."},
        {"[1 2]", "Expected ',' or ']' at position 3."},
        {"[1,]", "Unexpected character ']' at position 3."},
        {R"({"a":1}x)", "Unexpected trailing content at position 7."},
        {R"("é😀"é)", "Unexpected trailing content at position 5."},
        {"tru", "Invalid literal at position 0."},
        {R"("abc)", "Unterminated string."},
        {R"("a\)", "Unterminated escape sequence."},
        {R"("\u12")", R"(Incomplete \u escape.)"},
        {R"("\u12zz")", "Invalid hexadecimal number at position 3."},
        {R"("\q")", R"(Invalid escape '\q' at position 2.)"},
        {" -", "Invalid number '-' at position 1."},
        {"1-2", "Invalid number '1-2' at position 0."},
        {"1e", "Invalid number '1e' at position 0."},
    };
    for (const auto& [text, message] : cases) EXPECT_EQ(ErrorOf(text), message) << text;
}

TEST(OffersJsonTest, DeepNestingIsAFormatError) {
    EXPECT_EQ(ErrorOf(std::string(kMaxDepth, '[') + std::string(kMaxDepth, ']')), "");
    // Position 64 is the 65th bracket. The limit stops the reader there, so a million brackets
    // cannot exhaust the stack.
    EXPECT_EQ(ErrorOf(std::string(1'000'000, '[')), "Nesting too deep at position 64.");
}

TEST(OffersJsonTest, ReadsTextsAndKeepsTheFirstPlaceOfARepeatedKey) {
    const JsonObject map =
        *TryParseObject(R"( {"a": 1, "b": "\"\\\/\n\u00e9\ud83d\ude00", "a": 2, "c": "", "d": null} )");
    EXPECT_EQ(map.front().key, "a");
    // A repeated key keeps its first place but takes its last value.
    EXPECT_EQ(GetInt(map, "a"), 2);
    EXPECT_EQ(GetString(map, "b"), "\"\\/\né😀");
    // An empty text is a real value and wins over the fallback; a number, null or a missing key
    // does not.
    EXPECT_EQ(GetString(map, "c", "fallback"), "");
    for (const char* key : {"a", "d", "missing"}) EXPECT_EQ(GetString(map, key, "fallback"), "fallback");
    EXPECT_FALSE(TryParseObject("[1]"));
}

TEST(OffersJsonTest, CutsNumbersToFitOrGivesNothing) {
    // Fractions are cut towards zero. A whole number keeps its low 32 bits, so 2^32 + 1 gives 1,
    // but one written as a fraction or with an exponent gives nothing when it is out of range.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"007", 7},
        {"7.9", 7},
        {"-7.9", -7},
        {"1.", 1},
        {"1e5", 100'000},
        {"4294967297", 1},
        {"2147483647.5", 2147483647},
        {"2147483648.0", {}},
        {"-1e300", {}},
        {R"("7")", {}},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(ToInt(Parse(text)), value) << text;
    EXPECT_EQ(ToLong(Parse("9223372036854775807")), INT64_MAX);
    // One past the largest 64-bit integer is read as a double, which no longer converts.
    EXPECT_TRUE(Parse("9223372036854775808").As<double>());
    EXPECT_FALSE(ToLong(Parse("9223372036854775808")));
}

}  // namespace

}  // namespace frellow::Talvex::ExternalOffers::Configs::OffersJson
