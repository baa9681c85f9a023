#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace frellow {

/// A check box: it adds a button to its node, and each tap flips it. It starts off.
class Toggle final : public Component {
public:
    /// The node that is shown only while it is on.
    void SetMark(Node& mark);

    bool IsOn() const { return on_; }

    /// Raises `changed` when the value differs.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    Signal<bool> changed;

private:
    void Build() override;

    bool on_ = false;
    Ref<Node> mark_;
};

}  // namespace frellow
