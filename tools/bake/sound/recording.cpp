/*
 * Serialises a recording as a WAV file. Numbers become little-endian byte strings, and chunks are
 * built from the inside out, so each length is known when its header is made. The whole file is
 * assembled in memory before it is written.
 */
#include "bake/sound/recording.h"

#include <cstdint>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>

namespace frellow::bake {
namespace {

constexpr int kChannels = 2;
constexpr int kBytesPerSample = 2;
constexpr int kBytesPerFrame = kChannels * kBytesPerSample;
constexpr int kPcmFormat = 1;

std::string LittleEndian(std::int64_t value, int byteCount) {
    std::string bytes;
    // The lowest byte goes first: 44100, or 0xAC44, becomes 44 AC.
    for (int i = 0; i < byteCount; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

std::string Chunk(const std::string& tag, const std::string& content) {
    // The length covers the content only, not the tag or itself.
    return tag + LittleEndian(std::ssize(content), 4) + content;
}

std::string Sample(double value) {
    // Full scale maps to 32767 either way. Only the low two bytes are kept, so a value beyond full
    // scale would wrap round instead of clipping.
    return LittleEndian(std::lround(value * std::numeric_limits<std::int16_t>::max()), kBytesPerSample);
}

}  // namespace

void WriteWav(const Recording& recording, const std::filesystem::path& file) {
    const std::string format = LittleEndian(kPcmFormat, 2) + LittleEndian(kChannels, 2) + LittleEndian(kSampleRate, 4) +
                               LittleEndian(kSampleRate * kBytesPerFrame, 4) + LittleEndian(kBytesPerFrame, 2) +
                               LittleEndian(8 * kBytesPerSample, 2);
    std::string samples;
    for (const Frame& frame : recording) samples += Sample(frame.left) + Sample(frame.right);

    std::ofstream stream(file, std::ios::binary);
    // Flushing inside the condition brings out write errors that buffering would otherwise hide
    // until the stream closes.
    if (!(stream << Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples)) << std::flush)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace frellow::bake
