/*
 * Checks the helpers that turn numbers, durations and placeholders into text, and the one that
 * moves the lower edge of an area. Most cases are pairs of input and expected text; separators
 * depend on the device language, so that test relaunches under another one.
 */
#include "foundation/core/fb_utils.h"

#include <limits>

#include "tests/foundation/support/foundation_test.h"

namespace frellow {
namespace {

using FBUtilsTest = FoundationTest;

TEST_F(FBUtilsTest, ShortCountsKeepThreeDigits) {
    // Digits are cut off, not rounded: 1099 gives 1.09K and 1,239,999 gives 1.23M. Negative
    // numbers are only grouped, down to the lowest value, which has no positive counterpart in 64
    // bits.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1K"},
        {1099, "1.09K"},
        {45'678, "45.6K"},
        {1'239'999, "1.23M"},
        {999'999'999, "999M"},
        {1'500'000'000, "1.5B"},
        {-12'345, "-12,345"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(FBUtils::FormatNumber(number), text);
}

TEST_F(FBUtilsTest, SeparatorsFollowTheDevice) {
    language = "pt-BR";
    Relaunch();
    EXPECT_EQ(FBUtils::FormatNumber(1234), "1,23K");
    // The half is rounded up to 567, although 566 is the even neighbour.
    EXPECT_EQ(FBUtils::convertMoneyToLocalLocale(1'234'566.5), "1.234.567");
}

TEST_F(FBUtilsTest, DurationsCountDaysAsHours) {
    // Only whole hours are named, so 5400 seconds, an hour and a half, read as one hour.
    const std::pair<int, const char*> cases[] = {
        {600, "10 minutes"}, {5400, "1 hour"}, {10'800, "3 hours"}, {86'400, "24 hours"}, {90'000, "25 hours"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(FBUtils::GetTimeDurationText(seconds), text);
}

TEST_F(FBUtilsTest, PlaceholdersAreFilledOrTheInputComesBack) {
    const FormatArgs args{7, 1234.567, "é", FormatArg()};
    // Padding counts characters, not bytes: é takes two bytes in UTF-8 but still gets two spaces
    // to reach a width of 3. A number format on a text is ignored, and an empty argument leaves
    // nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"{0}:{0:00} {0:D3}", "7:07 007"},
        {"{1} {1:N0} {1:F1} {1:0.##} {0:0.00}s", "1234.567 1,235 1234.6 1234.57 7.00s"},
        {"[{2,3}|{2,-3}|{2:N0}{3}]", "[  é|é  |é]"},
        {"{{{0}}}", "{7}"}};
    for (const auto& [input, text] : cases) EXPECT_EQ(FBUtils::SafeStringFormat(input, args), text);
    // One bad placeholder returns the whole input unchanged. Index 4 is already too high for four
    // arguments.
    for (const char* input : {"{4}", "{-1}", "{0", "0}", "{}", "{x}", "{0:Q}", "{0,99999999}"}) {
        EXPECT_EQ(FBUtils::SafeStringFormat(input, args), input);
    }
}

TEST_F(FBUtilsTest, SetBottomMovesOnlyTheLowerEdge) {
    Node& parent = Node::Create("Screen").SetSize({100, 200});
    // The pivot is off centre, so a change of height alone would move both edges. The top must
    // stay at 90 while the bottom goes from -90 to -50.
    Node& child = parent.AddChild("Area").SetPivot({0.5f, 0.25f}).Stretch(Insets::All(10));
    RectTransformExtensions::SetBottom(child, 50);
    EXPECT_EQ(child.WorldRect(), (Rect{{-40, -50}, {40, 90}}));
}

}  // namespace
}  // namespace frellow
