/*
 * Checks number parsing, text encodings and enum names, mostly with input that is malformed or
 * just out of range.
 */
#include "engine/core/strings.h"

#include <gtest/gtest.h>

#include "engine/core/enum_names.h"

namespace frellow {
namespace {

// Numbers run on from the last one given, so Apple is 0 and Plum is 8, with a gap from 1 to 6.
FRELLOW_ENUM(Fruit, None = -1, Apple, Pear = 7, Plum, );

TEST(StringsTest, NumbersAreReadWholeOrNotAtAll) {
    EXPECT_EQ(Strings::ParseInt("\u00a0+12 "), 12);
    EXPECT_EQ(Strings::ParseDouble("-1.5e2"), -150);
    // The last is one more than a 32-bit int can hold.
    for (const char* text : {"", " ", "1.5", "12x", "+-1", "2147483648"}) EXPECT_FALSE(Strings::ParseInt(text)) << text;
    EXPECT_FALSE(Strings::ParseDouble("nan"));
}

TEST(StringsTest, EncodingsMatchTheirStandards) {
    EXPECT_EQ(Strings::PercentEncode("a/b?é ~"), "a%2Fb%3F%C3%A9%20~");
    // Escapes that are broken or cut short stay as they were written.
    EXPECT_EQ(Strings::PercentDecode("a%2Fb%zz%4"), "a/b%zz%4");
    EXPECT_EQ(Strings::Base64("ab"), "YWI=");
    EXPECT_EQ(Strings::Hex(Strings::Sha256("abc")).substr(0, 16), "ba7816bf8f01cfea");
}

TEST(EnumNamesTest, NamesFollowTheDeclaredNumbers) {
    EXPECT_EQ(NameOf(Fruit::None), "None");
    EXPECT_EQ(NameOf(Fruit::Plum), "Plum");
    EXPECT_EQ(NameOf(static_cast<Fruit>(3)), "3");
    // The flag makes the match ignore case; without it the same text is refused.
    EXPECT_EQ(ParseEnum<Fruit>("apple", true), Fruit::Apple);
    EXPECT_FALSE(ParseEnum<Fruit>("apple"));
}

}  // namespace
}  // namespace frellow
