#pragma once

#include <string_view>

namespace frellow {

/// What a program has taken by the time its first frame is drawn.
struct FirstFrame {
    /// Starts "bare" or "frellow" as a process of its own, the game with an empty data folder.
    static FirstFrame Of(std::string_view program);

    double seconds = 0;
    double peakMegabytes = 0;
};

}  // namespace frellow
