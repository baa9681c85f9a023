/*
 * Translates a score from JSON into tracks of timed notes. `ParseScore` reads the settings of the
 * whole, `ParseTrack` looks up the instrument by name, and `AppendLine` turns each word of a line
 * into one step of time. A required key that is missing, or an unknown instrument, throws.
 */
#include "bake/sound/score.h"

#include <cmath>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace frellow::bake {

// These stand in the types' own namespace, where the JSON library looks for conversions. An absent
// key keeps the default from the struct.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Overtone, ratio, gain, decay, noise)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Instrument, overtones, attack, release, glide, glideTime, flutter)

namespace {

/// The frequency of a pitch that is written in hertz ("440") or by name ("A4", "F#5", "Bb3").
double Frequency(const std::string& pitch) {
    // A letter's position is its number of semitones above C, with dots for the black keys: E is
    // 4, F is 5, and the length is 12.
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    constexpr double kFrequencyOfC0 = 16.3516;
    static const std::regex kPitch("([1-9][0-9]*)|([A-G])([#b]?)([0-8])");

    std::smatch match;
    if (!std::regex_match(pitch, match, kPitch)) throw std::runtime_error("\"" + pitch + "\" is not a pitch");
    if (match[1].matched) return std::stod(pitch);
    // A4 gives 9 semitones, so 16.3516 * 2^(4 + 9/12) is about 440. Cb4 gives -1 and lands on B3.
    const double semitone = static_cast<double>(kScale.find(match.str(2))) + (match[3] == "#") - (match[3] == "b");
    return kFrequencyOfC0 * std::exp2(std::stoi(match[4]) + semitone / kScale.size());
}

void AppendLine(Track& track, const std::string& line, double step, std::size_t& firstHeld) {
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        // Notes from `firstHeld` on are still sounding. A pitch or a rest moves it to the end of
        // the list, while "-" leaves it, so the whole last chord grows. In "A4 - . C4+E4", A4 gets
        // two steps and the chord starts three steps after it. A bar line takes no time.
        if (word != "-") firstHeld = track.notes.size();
        if (word != "-" && word != ".") {
            std::istringstream chord(word);
            for (std::string pitch; std::getline(chord, pitch, '+');) {
                track.notes.push_back({.frequency = Frequency(pitch), .start = track.seconds});
            }
        }
        for (std::size_t i = firstHeld; i < track.notes.size(); ++i) track.notes[i].length += step;
        track.seconds += step;
    }
}

Track ParseTrack(const nlohmann::json& json, const nlohmann::json& instruments) {
    Track track{.instrument = instruments.at(json.at("instrument").get<std::string>()).get<Instrument>(),
                .gain = json.value("gain", 1.0),
                .pan = json.value("pan", 0.0)};
    // Kept across lines, so a "-" that opens a line prolongs the last notes of the line before.
    std::size_t firstHeld = 0;
    // A lone string iterates as a list of one line.
    for (const nlohmann::json& line : json.at("notes")) {
        AppendLine(track, line.get<std::string>(), json.at("step").get<double>(), firstHeld);
    }
    return track;
}

}  // namespace

Score ParseScore(const nlohmann::json& score, const nlohmann::json& instruments) {
    Score parsed{.loudness = score.at("loudness").get<double>(),
                 .reverb = score.value("reverb", 0.0),
                 .loop = score.value("loop", false)};
    for (const nlohmann::json& track : score.at("tracks")) parsed.tracks.push_back(ParseTrack(track, instruments));
    return parsed;
}

}  // namespace frellow::bake
