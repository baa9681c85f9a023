/*
 * Computes the eases and the keyed curve. Apart from elastic and bounce, the Out and InOut eases
 * are derived from an In shape, so a change to that shape changes its relatives too. Curve finds
 * the two keys around a time and blends their values and tangents.
 */
#include "engine/animation/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace frellow {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Out(EaseFunction in, float t) {
    // The same shape turned round: InQuad at 0.25 becomes 1 - 0.75 * 0.75 = 0.4375.
    return 1 - in(1 - t);
}

float InOut(EaseFunction in, float t) {
    // Each half runs at double speed and half height, so InQuad gives 0.125 at 0.25 and 0.875 at
    // 0.75.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

// clang-format off
float Linear(float t)     { return t; }
float InSine(float t)     { return 1 - std::cos(t * kPi / 2); }
float OutSine(float t)    { return Out(InSine, t); }
float InOutSine(float t)  { return InOut(InSine, t); }
float InQuad(float t)     { return t * t; }
float OutQuad(float t)    { return Out(InQuad, t); }
float InOutQuad(float t)  { return InOut(InQuad, t); }
float InCubic(float t)    { return t * t * t; }
float OutCubic(float t)   { return Out(InCubic, t); }
float InOutCubic(float t) { return InOut(InCubic, t); }
float InQuart(float t)    { return t * t * t * t; }
float OutQuart(float t)   { return Out(InQuart, t); }
float InOutQuart(float t) { return InOut(InQuart, t); }
float OutBack(float t)    { return Out(InBack, t); }
float InOutBack(float t)  { return InOut(InBack, t); }
// clang-format on

float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;  // dips by a tenth
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float OutElastic(float t) {
    constexpr float kPeriod = 0.3f;
    // At 1 the formula would still be about 0.0005 off, so the end is set exactly.
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / kPeriod);
}

float OutBounce(float t) {
    // A fall and three bounces, each half as long as the one before, on one parabola.
    const float time = t * 2.75f;
    if (time < 1) return time * time;
    // The bounces start at 1, 2 and 2.5 on this scale and the last ends at 2.75. The first one
    // dips to 0.75 at 1.5.
    const float start = time < 2 ? 1 : time < 2.5f ? 2 : 2.5f;
    const float length = time < 2 ? 1 : time < 2.5f ? 0.5f : 0.25f;
    return 1 - (time - start) * (start + length - time);
}

Curve::Curve() : keys_{{0, 0, 1, 1}, {1, 1, 1, 1}} {}

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}

Curve Curve::EaseInOut() {
    return Curve({{.time = 0, .value = 0}, {.time = 1, .value = 1}});
}

float Curve::Evaluate(float time) const {
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;

    // The cubic Hermite spline between two keys.
    const Key& from = next[-1];
    // Tangents are per unit of time, so the span scales them to the fraction `t`. It is above
    // zero, as the next key is later than `time`.
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float u = 1 - t;
    return u * u * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
           t * t * ((1 + 2 * u) * next->value - u * span * next->inTangent);
}

}  // namespace frellow
