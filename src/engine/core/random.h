#pragma once

#include <cstdint>
#include <string>

namespace frellow {

/// A stream of chance that gives the same numbers for the same seed on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t Next();

    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);

    /// From 0 up to but not including 1.
    float Value();

    /// A version 4 UUID in lower case, with hyphens.
    std::string Uuid();

private:
    std::uint64_t state_;
};

/// The run's stream, seeded by the engine.
RandomSource& Random();

/// A second stream for what is only seen, so that a spark more or less never changes a deal.
RandomSource& CosmeticRandom();

}  // namespace frellow
