#pragma once

#include <algorithm>
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace frellow {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// An axis-aligned rectangle. Its corners are named by value, so it serves spaces with y up and with y down.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    Rect Intersection(const Rect& o) const {
        return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
                {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
    }
    Rect Union(const Rect& o) const {
        return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y)},
                {std::max(max.x, o.max.x), std::max(max.y, o.max.y)}};
    }
    bool operator==(const Rect&) const = default;
};

/// Distances inward from the four sides of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float distance) { return {distance, distance, distance, distance}; }
};

/// A colour with straight alpha; every channel runs from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// Maps one space into another: where its three axes point and where its origin lies.
struct Affine {
    Vec3 x{1, 0, 0};
    Vec3 y{0, 1, 0};
    Vec3 z{0, 0, 1};
    Vec3 origin{};

    /// Scales, turns about z, x and y in that order (in degrees), then moves.
    static Affine From(Vec3 position, Vec3 rotation, Vec3 scale);

    Vec3 Direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    Vec3 Point(Vec3 p) const { return origin + Direction(p); }
    Vec2 Point(Vec2 p) const { return Vec2(origin + x * p.x + y * p.y); }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), Direction(inner.z), Point(inner.origin)};
    }

    /// The way back. A space squashed flat has none; everything then maps to its origin.
    Affine Inverse() const;

    /// The smallest axis-aligned rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const;

    /// False once the x-y plane has been turned over and shows the viewer its back.
    bool FacesViewer() const { return x.x * y.y - x.y * y.x > 0; }
};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped, so that eases may overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// Runs from 0 up to `length` and back as `t` grows.
float PingPong(float t, float length);

float Length(Vec2 v);
float Length(Vec3 v);

/// The vector at length 1, or zero when it is too short to have a direction.
Vec3 Normalized(Vec3 v);

/// The unit vector at an angle in degrees, counter-clockwise from the x axis.
Vec2 Heading(float degrees);

/// The angle of a vector in degrees, counter-clockwise from the x axis.
float AngleOf(Vec2 v);

}  // namespace frellow
