#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "bake/sound/instrument.h"

namespace frellow::bake {

/// A pitch in hertz, and when and how long it is held, in seconds.
struct Note {
    double frequency = 0.0;
    double start = 0.0;
    double length = 0.0;
};

/// What one instrument plays.
struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    double seconds = 0.0;  ///< Its written length, with the rests at its end.
    double gain = 1.0;
    double pan = 0.0;  ///< From -1, left, to 1, right.
};

/// One sound, as it is written down.
struct Score {
    std::vector<Track> tracks;
    double loudness = 0.0;  ///< Of its loudest tenth of a second, in decibels below full scale.
    double reverb = 0.0;
    bool loop = false;
};

/// Reads a score in the notation of docs/art.md. Throws on an unknown instrument or pitch.
Score ParseScore(const nlohmann::json& score, const nlohmann::json& instruments);

}  // namespace frellow::bake
