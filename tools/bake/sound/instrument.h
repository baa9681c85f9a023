#pragma once

#include <random>
#include <vector>

namespace frellow::bake {

/// One ingredient of an instrument's tone: a sine wave, or a band of noise.
struct Overtone {
    double ratio = 1.0;  ///< Its frequency as a multiple of the note's.
    double gain = 1.0;
    double decay = 1.0;  ///< Seconds in which it falls to about a third.
    double noise = 0.0;  ///< When above 0 it is noise, in a band this wide as a share of its frequency.
};

/// A recipe for a tone. Times are in seconds.
struct Instrument {
    std::vector<Overtone> overtones;
    double attack = 0.003;
    double release = 0.1;  ///< How long it takes to fade out once its note is over.
    double glide = 1.0;    ///< The multiple of the note's frequency that it slides to.
    double glideTime = 0.1;
    double flutter = 0.0;  ///< When above 0, how many times a second it swells and sinks.
};

/// The samples of one note, release included. They start and end in silence.
std::vector<double> Play(const Instrument& instrument, double frequency, double seconds, std::mt19937& chance);

}  // namespace frellow::bake
