/*
 * Builds, inverts and applies affine maps held as three columns and an origin, with small helpers
 * for lengths and for angles in degrees.
 */
#include "engine/core/math.h"

#include <cmath>

#include <glm/gtx/euler_angles.hpp>

namespace frellow {

Affine Affine::From(Vec3 position, Vec3 rotation, Vec3 scale) {
    glm::mat3 axes(1);
    if (rotation != Vec3(0)) {
        const Vec3 radians = glm::radians(rotation);
        axes = glm::mat3(glm::eulerAngleYXZ(radians.y, radians.x, radians.z));
    }
    return {axes[0] * scale.x, axes[1] * scale.y, axes[2] * scale.z, position};
}

Affine Affine::Inverse() const {
    const glm::mat3 axes(x, y, z);
    // A uniform scale of 1e-7 has determinant 1e-21 and so already counts as flat.
    if (std::abs(glm::determinant(axes)) < 1e-20f) return {{}, {}, {}, {}};
    const glm::mat3 inverse = glm::inverse(axes);
    return {inverse[0], inverse[1], inverse[2], -(inverse * origin)};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute values keep the extent positive under a turn: x = (0, 1), y = (-1, 0) and size (4,
    // 2) give (0, 4) + (2, 0) = (2, 4).
    return Rect::Around(Point(rect.Center()), glm::abs(Vec2(x) * size.x) + glm::abs(Vec2(y) * size.y));
}

float PingPong(float t, float length) {
    if (length <= 0) return 0;
    // With length 2, t = 3 gives 2 - |3 - 2| = 1; glm::mod rounds down, so t = -1 wraps to 3 and
    // gives 1 too.
    return length - std::abs(glm::mod(t, 2 * length) - length);
}

float Length(Vec2 v) {
    return glm::length(v);
}

float Length(Vec3 v) {
    return glm::length(v);
}

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec3(0);
}

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float AngleOf(Vec2 v) {
    return glm::degrees(std::atan2(v.y, v.x));
}

}  // namespace frellow
