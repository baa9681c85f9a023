/*
 * Turns a 64-bit state into integers, floats and UUIDs. All of them draw through Next, so the
 * number and order of calls decide what follows. Each run keeps two streams, and a draw from one
 * leaves the other untouched.
 */
#include "engine/core/random.h"

#include <fmt/core.h>

#include "engine/core/run_local.h"

namespace frellow {
namespace {

struct Streams {
    RandomSource game;
    RandomSource cosmetic;
};

}  // namespace

// SplitMix64. The standard distributions are not used because their results differ between libraries.
std::uint64_t RandomSource::Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomSource::Range(float min, float max) {
    return min + (max - min) * Value();
}

float RandomSource::Value() {
    constexpr int kMantissaBits = 24;
    // A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and rounding never yields
    // 1.
    return static_cast<float>(Next() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
}

std::string RandomSource::Uuid() {
    const std::uint64_t high = Next();
    const std::uint64_t low = Next();
    // `low >> 50` leaves 14 bits, so the fourth group runs from 8000 to bfff, the variant that a
    // version 4 UUID needs.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                       0x8000 | low >> 50, low & 0xffffffffffff);
}

RandomSource& Random() {
    return RunLocal<Streams>().game;
}

RandomSource& CosmeticRandom() {
    return RunLocal<Streams>().cosmetic;
}

}  // namespace frellow
