/*
 * Banks each frame's sped-up time and spends it in whole physics steps; what falls short of a step
 * waits for the next frame.
 */
#include "solitaire/motion/timescale_controller.h"

#include "engine/core/time.h"
#include "engine/physics/physics_2d.h"

namespace frellow::Solitaire {

void TimescaleController::OnFrame() {
    constexpr float kPace = 1.5f;
    if (Physics2D::GetMode() != Physics2D::Mode::Script) return;
    for (timer += Time::Delta() * kPace; timer >= Time::kPhysicsStep; timer -= Time::kPhysicsStep) {
        Physics2D::Simulate(Time::kPhysicsStep);
    }
}

}  // namespace frellow::Solitaire
