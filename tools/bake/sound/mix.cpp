/*
 * Performs a score in fixed stages: tracks are summed into one recording, reverb is added, a loop
 * is folded onto itself, and the level is set last. Reverb comes before the folding so that its
 * tail also lands at the loop's start. The level is measured on the finished sound. One generator
 * with its default seed serves all tracks, so the same score gives the same noise each time.
 */
#include "bake/sound/mix.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "bake/sound/reverb.h"

namespace frellow::bake {
namespace {

constexpr double kLoudnessWindowSeconds = 0.1;
constexpr double kPeakDecibels = -3.0;
constexpr double kSilenceDecibels = -66.0;

// Decibels relative to full scale: -20 gives 0.1, and 0 gives 1.
double Amplitude(double decibels) {
    return std::pow(10.0, decibels / 20.0);
}
double Peak(const Frame& frame) {
    return std::max(std::abs(frame.left), std::abs(frame.right));
}
double Power(const Frame& frame) {
    return (frame.left * frame.left + frame.right * frame.right) / 2.0;
}

void AddTrack(Recording& recording, const Track& track, std::mt19937& chance) {
    // The squares of both sides sum to the same value for any `pan`, so moving a track keeps its
    // power. At 0 both sides get `gain`; at 1 the left is silent and the right gets 1.41 times
    // `gain`. `pan` must lie within -1 to 1.
    const double left = track.gain * std::sqrt(1.0 - track.pan);
    const double right = track.gain * std::sqrt(1.0 + track.pan);
    for (const Note& note : track.notes) {
        const std::vector<double> samples = Play(track.instrument, note.frequency, note.length, chance);
        const std::size_t start = FrameCount(note.start);
        // The maximum keeps a short note from cutting off a longer one already mixed.
        recording.resize(std::max(recording.size(), start + samples.size()));
        for (std::size_t i = 0; i < samples.size(); ++i) {
            recording[start + i].left += left * samples[i];
            recording[start + i].right += right * samples[i];
        }
    }
}

void WrapAround(Recording& recording, std::size_t length) {
    // The remainder lets a tail run round more than once: with a length of 100, frame 230 is added
    // to frame 30. The resize below also pads a recording that is too short. `length` must not be
    // 0.
    for (std::size_t i = length; i < recording.size(); ++i) {
        recording[i % length].left += recording[i].left;
        recording[i % length].right += recording[i].right;
    }
    recording.resize(length);
}

/// The root mean square of the loudest window.
double Loudness(const Recording& recording) {
    const std::size_t window = FrameCount(kLoudnessWindowSeconds);
    double energy = 0.0;
    double highest = 0.0;
    for (std::size_t i = 0; i < recording.size(); ++i) {
        // A running sum adds the newest frame and drops the one that leaves the window of 4410
        // frames. A sound shorter than the window is still divided by its full length, so it
        // counts as quieter.
        energy += Power(recording[i]) - (i >= window ? Power(recording[i - window]) : 0.0);
        highest = std::max(highest, energy);
    }
    return std::sqrt(highest / static_cast<double>(window));
}

void Level(Recording& recording, double decibels) {
    const double loudness = Loudness(recording);
    // Prevents a division by zero, and also stops an empty recording before `std::ranges::max`,
    // which needs at least one element.
    if (loudness == 0.0) throw std::runtime_error("a score is silent");
    const double peak = Peak(std::ranges::max(recording, {}, Peak));
    // The smaller gain wins: from a loudness of 0.1 to 0.2 would be 2, but a peak of 0.5 allows
    // only 0.708 / 0.5, about 1.42.
    const double gain = std::min(Amplitude(decibels) / loudness, Amplitude(kPeakDecibels) / peak);
    for (Frame& frame : recording) frame = {frame.left * gain, frame.right * gain};
}

void TrimSilence(Recording& recording) {
    const double silence = Amplitude(kSilenceDecibels);
    while (!recording.empty() && Peak(recording.back()) < silence) recording.pop_back();
}

}  // namespace

Recording Mix(const Score& score) {
    std::mt19937 chance;
    Recording recording;
    double seconds = 0.0;
    for (const Track& track : score.tracks) {
        AddTrack(recording, track, chance);
        seconds = std::max(seconds, track.seconds);
    }
    if (score.reverb > 0.0) AddReverb(recording, score.reverb);
    if (score.loop && seconds > 0.0) WrapAround(recording, FrameCount(seconds));
    Level(recording, score.loudness);
    // Follows `Level` because the threshold is measured against full scale. A loop is left alone,
    // as trimming would change its length.
    if (!score.loop) TrimSilence(recording);
    return recording;
}

}  // namespace frellow::bake
