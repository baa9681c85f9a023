/*
 * Synthesises one note as a list of samples. `Play` sizes the buffer for the note and its release,
 * lets each overtone add its sine or filtered noise, and shapes the sum with a single envelope.
 * Noise draws on the caller's generator, so the order of notes and overtones affects the result.
 */
#include "bake/sound/instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/sound/recording.h"

namespace frellow::bake {
namespace {

constexpr double kTurn = 2.0 * std::numbers::pi;
// Lies below half the sample rate, 22050, so sines do not alias and the filter's tangent stays
// finite.
constexpr double kHighestFrequency = 16000.0;
// The flutter factor swings between 1 and 1 - 2 * 0.4 = 0.2.
constexpr double kFlutterDepth = 0.4;

/// A two-pole band-pass filter that stays stable while its frequency moves.
class BandPass {
public:
    /// Noise comes out about as loud whatever the band.
    double Filter(double input, double frequency, double width) {
        const double slope = std::tan(kTurn / 2.0 * frequency / kSampleRate);
        const double band = (bandState_ + slope * (input - lowState_)) / (1.0 + slope * (slope + width));
        bandState_ = 2.0 * band - bandState_;
        lowState_ += 2.0 * slope * band;
        // The filter's peak gain is 1 / `width`, so noise power grows with frequency and falls
        // with `width`. The square root evens out both; the frequency must be above 0.
        return band * std::sqrt(width / slope);
    }

private:
    double bandState_ = 0.0;
    double lowState_ = 0.0;
};

double Smooth(double share) {
    const double clamped = std::clamp(share, 0.0, 1.0);
    // The curve is flat at both ends, so fades begin and finish without a corner: 0.25 gives about
    // 0.16, 0.5 gives 0.5.
    return clamped * clamped * (3.0 - 2.0 * clamped);
}

double TimeOf(std::size_t sample) {
    return static_cast<double>(sample) / kSampleRate;
}

/// The distributions of <random> differ between standard libraries, and a bake should not.
double WhiteNoise(std::mt19937& chance) {
    return 2.0 * static_cast<double>(chance()) / std::mt19937::max() - 1.0;
}

void AddOvertone(std::vector<double>& samples, const Instrument& instrument, const Overtone& overtone, double pitch,
                 std::mt19937& chance) {
    const double fallPerSample = std::exp(-1.0 / (overtone.decay * kSampleRate));
    double level = overtone.gain;
    double phase = 0.0;
    BandPass band;
    for (std::size_t i = 0; i < samples.size(); ++i, level *= fallPerSample) {
        const double slide = std::lerp(1.0, instrument.glide, Smooth(TimeOf(i) / instrument.glideTime));
        const double frequency = std::min(pitch * overtone.ratio * slide, kHighestFrequency);
        const bool noisy = overtone.noise > 0.0;
        samples[i] += level * (noisy ? band.Filter(WhiteNoise(chance), frequency, overtone.noise) : std::sin(phase));
        // Phase is accumulated because the frequency changes during a glide; a sine of frequency
        // times time would bend the pitch wrongly.
        phase += kTurn * frequency / kSampleRate;
    }
}

double Envelope(const Instrument& instrument, double time, double noteSeconds) {
    const double flutter = 1.0 - kFlutterDepth * (1.0 - std::cos(kTurn * instrument.flutter * time));
    // The second factor stays at 1 until the note ends, then falls to 0: with a release of 0.1 it
    // is 0.5 at 0.05 seconds past the end. `attack` and `release` are divisors and must be above
    // 0.
    return Smooth(time / instrument.attack) * Smooth(1.0 - (time - noteSeconds) / instrument.release) * flutter;
}

}  // namespace

std::vector<double> Play(const Instrument& instrument, double frequency, double seconds, std::mt19937& chance) {
    std::vector<double> samples(FrameCount(seconds + instrument.release));
    for (const Overtone& overtone : instrument.overtones) AddOvertone(samples, instrument, overtone, frequency, chance);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= Envelope(instrument, TimeOf(i), seconds);
    return samples;
}

}  // namespace frellow::bake
