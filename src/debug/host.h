#pragma once

namespace frellow {

/// What the testers' tools need from the game around them.
class DebugHost {
public:
    virtual ~DebugHost() = default;

    /// Makes everything that lives for the whole run, and loads the first scene. Every node has been destroyed.
    virtual void StartAgain() = 0;
};

}  // namespace frellow
