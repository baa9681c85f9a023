#pragma once

#include <array>

namespace frellow {

/// Knuth's subtractive generator. Every player's level order comes from its exact numbers, so no step may change.
class SubtractiveRandom {
public:
    /// The seed must be positive and below 161,803,398.
    explicit SubtractiveRandom(int seed);

    /// From 0 up to but not including `limit`.
    int Next(int limit);

private:
    static constexpr int kLength = 55;

    /// Counted from 1.
    std::array<int, kLength + 1> state_{};
    int first_ = 0;
    int second_ = 21;
};

}  // namespace frellow
