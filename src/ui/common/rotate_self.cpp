/*
 * Adds direction times speed to the node's angles each frame, scaled by the frame's time.
 */
#include "ui/common/rotate_self.h"

#include <glm/common.hpp>

#include "engine/core/time.h"

namespace frellow::Corvane::Common {

void RotateSelf::OnFirstFrame() {
    constexpr float kShortestDirection = 1e-5f;
    if (Length(direction) < kShortestDirection) direction = kClockwise;
}

void RotateSelf::OnFrame() {
    constexpr float kFullTurn = 360;
    // The modulo turns -1 into 359, so angles do not grow without end.
    GetNode().SetRotation(glm::mod(GetNode().Rotation() + direction * speed * Time::Delta(), kFullTurn));
}

}  // namespace frellow::Corvane::Common
