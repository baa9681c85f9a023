/*
 * Parses scores written as text, mixes them and checks the notes or the samples that result.
 * FluteScore builds one track with a step of 0.25 seconds and a single overtone, so a note is
 * close to a plain sine and its peak can be worked out.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "bake/sound/mix.h"

namespace frellow::bake {
namespace {

Score FluteScore(const std::string& notes, double loudness = -20.0) {
    const nlohmann::json track = {{"instrument", "flute"}, {"step", 0.25}, {"notes", notes}};
    return ParseScore({{"loudness", loudness}, {"tracks", nlohmann::json::array({track})}},
                      nlohmann::json::parse(R"({"flute": {"release": 0.4, "overtones": [{"decay": 1000}]}})"));
}

double Peak(const Recording& recording) {
    return std::ranges::max(recording, {}, &Frame::left).left;
}

TEST(SoundBaker, NotationGivesPitchesChordsHoldsAndRests) {
    const Track track = FluteScore("A4 . - | C#5+Bb3 - 100 .").tracks.at(0);

    // Each symbol takes one step and the bar line none, so seven steps make 1.75 seconds. A hold
    // after a rest prolongs the rest: A4 stays at 0.25, while the chord is held to 0.5.
    const Note expected[] = {{440.0, 0.0, 0.25}, {554.37, 0.75, 0.5}, {233.08, 0.75, 0.5}, {100.0, 1.25, 0.25}};
    ASSERT_EQ(track.notes.size(), std::size(expected));
    for (std::size_t i = 0; i < track.notes.size(); ++i) {
        EXPECT_NEAR(track.notes[i].frequency, expected[i].frequency, 0.01);
        EXPECT_EQ(track.notes[i].start, expected[i].start);
        EXPECT_EQ(track.notes[i].length, expected[i].length);
    }
    EXPECT_EQ(track.seconds, 1.75);
    EXPECT_THROW(FluteScore("H4"), std::runtime_error);
    EXPECT_THROW(Mix(FluteScore(". .")), std::runtime_error);
}

TEST(SoundBaker, LoudnessIsMetUnlessItWouldLeaveNoHeadroom) {
    // A level of -20 dB is 0.1, and a sine peaks at the square root of 2 times that. At 6 dB the
    // peak would pass 2.8, so it stops at 0.708, about -3 dB.
    EXPECT_NEAR(Peak(Mix(FluteScore("A4", -20.0))), 0.1 * std::sqrt(2.0), 0.002);
    EXPECT_NEAR(Peak(Mix(FluteScore("A4", 6.0))), 0.708, 0.002);
}

TEST(SoundBaker, ALoopKeepsItsLengthAndHasNoSeam) {
    // This pitch is at a crest when the loop ends, so a cut there would be a jump.
    Score score = FluteScore(". . . 101");
    score.loop = true;
    score.reverb = 0.1;

    const Recording loop = Mix(score);

    ASSERT_EQ(loop.size(), FrameCount(1.0));
    // The end is still loud, so the seam is not hidden by fading to silence.
    EXPECT_GT(std::abs(loop.back().left), 0.05);
    EXPECT_NEAR(loop.back().left, loop.front().left, 0.003);
}

}  // namespace
}  // namespace frellow::bake
