/*
 * Fills a table of 55 numbers from the seed, mixes it in warm-up rounds, then draws each number as
 * the difference of two entries. Next writes that difference back, so each draw depends on the
 * ones before.
 */
#include "foundation/config/subtractive_random.h"

#include <utility>

namespace frellow {
namespace {

constexpr int kModulus = 2'147'483'647;
constexpr int kSeedConstant = 161'803'398;
constexpr int kSeedStride = 21;
constexpr int kWarmUpRounds = 4;
constexpr int kWarmUpLag = 30;

/// Both operands and the result lie from 0 up to but not including the modulus.
int Subtract(int a, int b) {
    return a >= b ? a - b : a - b + kModulus;
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(int seed) {
    int previous = kSeedConstant - seed;
    int next = 1;
    state_[kLength] = previous;
    for (int i = 1; i < kLength; ++i) {
        // 21 and 55 share no factor, so the 54 steps fill slots 1 to 54 once each: 21, 42, 8 and
        // so on.
        state_[kSeedStride * i % kLength] = next;
        previous = std::exchange(next, Subtract(previous, next));
    }
    for (int round = 0; round < kWarmUpRounds; ++round) {
        for (int i = 1; i <= kLength; ++i) state_[i] = Subtract(state_[i], state_[1 + (i + kWarmUpLag) % kLength]);
    }
}

int SubtractiveRandom::Next(int limit) {
    first_ = first_ % kLength + 1;
    second_ = second_ % kLength + 1;
    state_[first_] = Subtract(state_[first_], state_[second_]);
    return static_cast<int>(static_cast<double>(state_[first_]) / kModulus * limit);
}

}  // namespace frellow
