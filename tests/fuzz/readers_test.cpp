#include "tests/fuzz/support/readers.h"

#include <algorithm>
#include <array>

#include <gtest/gtest.h>

#include "engine/core/random.h"

// The short form of `./check fuzz`: blind, seeded damage to each reader's good inputs, which needs no special build.

namespace frellow {
namespace {

constexpr std::array<std::string_view, 12> kTrouble{
    "-1", "2147483647", "-2147483648", "99999999999999999999", "1e308", "null", "[]", "{}", "\"\"", "{", "\xff", "../"};

std::string Damage(std::string text, RandomSource& random) {
    const auto upTo = [&random](std::size_t limit) {
        return static_cast<std::size_t>(random.Range(0, static_cast<int>(limit) + 1));
    };
    const std::string_view trouble = kTrouble[upTo(kTrouble.size() - 1)];
    const std::size_t place = upTo(text.size());
    const std::size_t number = text.find_first_of("0123456789", place);

    // Changing a number mostly leaves the text readable, and so reaches whatever uses it.
    if (number != text.npos && random.Range(0, 3) > 0) {
        return text.replace(number, text.find_first_not_of("0123456789.", number) - number, trouble);
    }
    return text.replace(place, upTo(8), trouble);
}

class ReadersTest : public testing::TestWithParam<Reader> {};

TEST_P(ReadersTest, DamagedInputIsReadOrRefused) {
    constexpr int kInputs = 300;

    Feeder feeder(GetParam());
    const std::vector<std::string> seeds = GetParam().seeds();
    RandomSource random;
    for (std::size_t index = 0; index < kInputs; ++index) {
        const std::string& seed = seeds[index % seeds.size()];
        const std::string input = index < seeds.size() ? seed : Damage(seed, random);
        ASSERT_NO_THROW(feeder.Feed(input)) << input;
    }
}

INSTANTIATE_TEST_SUITE_P(Each, ReadersTest, testing::ValuesIn(Readers().begin(), Readers().end()));

/// An input that libFuzzer found to break a reader, as a change to one of its seeds.
struct Finding {
    std::string_view reader;
    std::size_t seed;
    std::string_view part;
    std::string_view replacement;
};

constexpr std::array kFindings{
    // A nul in a sprite's name once had the art folder read as a file.
    Finding{"catalogs", 1, R"("ui/rounded_24")", R"("\u0000/rounded_24")"},
};

TEST(FuzzFindingsTest, AreReadOrRefused) {
    for (const Finding& finding : kFindings) {
        const Reader& reader = *std::ranges::find(Readers(), finding.reader, &Reader::name);
        Feeder feeder(reader);
        std::string input = reader.seeds().at(finding.seed);
        const std::size_t place = input.find(finding.part);
        ASSERT_NE(place, input.npos) << finding.reader;
        input.replace(place, finding.part.size(), finding.replacement);
        EXPECT_NO_THROW(feeder.Feed(input)) << input;
    }
}

}  // namespace
}  // namespace frellow
