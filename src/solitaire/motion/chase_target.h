#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace frellow::Solitaire {

/// Flies its node, top first, to a target that may be moving.
class ChaseTarget final : public Component {
public:
    /// `onArrival` runs once, and the chase is then over.
    void StartChase(Action onArrival);

    Ref<Node> target;

    /// World units a second.
    float speed = 5;

private:
    void OnFrame() override;

    bool started = false;
    Action callback;
};

}  // namespace frellow::Solitaire
