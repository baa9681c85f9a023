#include "bake/sound/reverb.h"

#include <cmath>
#include <iterator>

namespace frellow::bake {
namespace {

// The delays are in samples, and prime, so that their echoes seldom coincide.
constexpr std::size_t kEchoDelays[] = {1213, 1367, 1499, 1657, 1801, 1973};
constexpr std::size_t kScatterDelays[] = {601, 397, 179};
constexpr std::size_t kRightChannelOffset = 30;
constexpr double kFeedback = 0.82;
constexpr double kDamping = 0.35;
constexpr double kScatter = 0.55;
constexpr double kTailSeconds = 2.0;

using Channel = std::vector<double>;

/// Adds a train of echoes, each duller and fainter than the last.
void AddEchoes(Channel& wet, const Channel& dry, std::size_t delay) {
    Channel line(delay);
    double dulled = 0.0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        double& delayed = line[i % delay];
        wet[i] += delayed / std::size(kEchoDelays);
        dulled = std::lerp(delayed, dulled, kDamping);
        delayed = dry[i] + kFeedback * dulled;
    }
}

/// An all-pass filter: it smears the echoes in time without colouring them.
void Scatter(Channel& samples, std::size_t delay) {
    Channel line(delay);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double delayed = line[i % delay];
        line[i % delay] = samples[i] + kScatter * delayed;
        samples[i] = delayed - kScatter * line[i % delay];
    }
}

void Reverberate(Recording& recording, double Frame::*side, double amount, std::size_t delayOffset) {
    Channel dry;
    for (const Frame& frame : recording) dry.push_back(frame.*side);
    Channel wet(dry.size());
    for (const std::size_t delay : kEchoDelays) AddEchoes(wet, dry, delay + delayOffset);
    for (const std::size_t delay : kScatterDelays) Scatter(wet, delay);
    for (std::size_t i = 0; i < wet.size(); ++i) recording[i].*side += amount * wet[i];
}

}  // namespace

void AddReverb(Recording& recording, double amount) {
    recording.resize(recording.size() + FrameCount(kTailSeconds));
    Reverberate(recording, &Frame::left, amount, 0);
    Reverberate(recording, &Frame::right, amount, kRightChannelOffset);
}

}  // namespace frellow::bake
