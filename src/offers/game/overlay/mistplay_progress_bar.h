#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/node.h"

namespace frellow {

class ProgressBar;

/// The win popup's bar that fills toward the level which unlocks the play-to-earn partner. It sizes its own node,
/// which is inactive while there is nothing to show: `parent.Spawn<MistplayProgressBar>("PartnerProgress")`.
class MistplayProgressBar final : public Component {
public:
    static constexpr Vec2 kSize{340, 120};

    /// Call it once the highest level has moved past the level just won. When that was the last level needed, the
    /// full bar brings the unlock popup and then runs the action, which may be empty.
    void Load(Action onUnlockMistplay);

private:
    void Build() override;

    Ref<ProgressBar> slider_;
    Tween filling_;
};

}  // namespace frellow
