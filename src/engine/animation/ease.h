#pragma once

#include <vector>

namespace frellow {

/// Maps the elapsed fraction of a movement to the travelled fraction.
using EaseFunction = float (*)(float);

float Linear(float t);
float InSine(float t);
float OutSine(float t);
float InOutSine(float t);
float InQuad(float t);
float OutQuad(float t);
float InOutQuad(float t);
float InCubic(float t);
float OutCubic(float t);
float InOutCubic(float t);
float InQuart(float t);
float OutQuart(float t);
float InOutQuart(float t);
float InBack(float t);
float OutBack(float t);
float InOutBack(float t);
float OutElastic(float t);
float OutBounce(float t);

/// The ease of every tween that names none.
inline constexpr EaseFunction kDefaultEase = OutQuad;

/// A value over time, smooth between its keys and level beyond the first and the last.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    /// The straight line from (0, 0) to (1, 1).
    Curve();

    /// The keys must be in order of time, and there must be at least one.
    explicit Curve(std::vector<Key> keys);

    /// From (0, 0) to (1, 1), level at both ends.
    static Curve EaseInOut();

    float Evaluate(float time) const;

private:
    std::vector<Key> keys_;
};

}  // namespace frellow
