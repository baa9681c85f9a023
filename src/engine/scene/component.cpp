/*
 * Carries a component between asleep, awake and running, and makes the callbacks that belong to
 * each change. Switches go through the World.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/scene/world.h"

namespace frellow {

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (awake_) RunLocal<World>().Sync({this});
}

void Component::Destroy() {
    if (IsDoomed()) return;
    Doom();
    RunLocal<World>().QueueDestruction(*this);
}

bool Component::RunsWhilePaused() const {
    return node_->RunsWhilePaused();
}

bool Component::CanRunRoutines() const {
    return node_->IsActiveInTree();
}

void Component::Wake() {
    if (awake_ || IsDoomed() || !node_->IsActiveInTree()) return;
    // Set before the call, so OnCreate is not repeated if it throws or leads back here.
    awake_ = true;
    Guarded([this] { OnCreate(); });
}

void Component::Sync() {
    const bool shouldRun = awake_ && enabled_ && !IsDoomed() && node_->IsActiveInTree();
    if (shouldRun == running_) return;
    // Changed first, so a nested Sync compares against the new state.
    running_ = shouldRun;
    if (running_) RunLocal<World>().Enlist(*this);
    Guarded([this] { running_ ? OnEnable() : OnDisable(); });
}

}  // namespace frellow
