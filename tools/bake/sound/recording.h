#pragma once

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <vector>

namespace frellow::bake {

inline constexpr int kSampleRate = 44100;

/// One sample of each channel; full scale is -1 to 1.
struct Frame {
    double left = 0.0;
    double right = 0.0;
};

using Recording = std::vector<Frame>;

inline std::size_t FrameCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

/// Writes 16-bit stereo. Throws when the file cannot be written.
void WriteWav(const Recording& recording, const std::filesystem::path& file);

}  // namespace frellow::bake
