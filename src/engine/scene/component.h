#pragma once

#include "engine/core/object.h"

namespace frellow {

class Node;

/// A piece of behaviour or appearance on a node. Node::Add makes it and the node owns it.
///
/// A component wakes the first time its node is active: OnCreate, then OnEnable. While it is enabled on an active
/// node it gets OnFirstFrame once, and then the calls of every frame, in the order in which components were enabled.
class Component : public Object {
public:
    /// Valid from Build on; not in the constructor.
    Node& GetNode() const { return *node_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// Awake, enabled, and on a node that is active in the tree.
    bool IsRunning() const { return running_ && !IsDoomed(); }

    /// Removes this component from its node at the end of the frame. Nothing of it runs before that.
    void Destroy();

    bool RunsWhilePaused() const override;

protected:
    /// Called inside Node::Add, active or not: makes the children and sibling components that this one needs.
    /// None of them wakes before it returns. A class with a Build is what the game calls a template.
    virtual void Build() {}

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}

    /// A component that does not override one of these three is not called for it again, so an override must not
    /// call this base version.
    virtual void OnPhysicsStep() { wantsPhysicsStep_ = false; }
    virtual void OnFrame() { wantsFrame_ = false; }
    virtual void OnLateFrame() { wantsLateFrame_ = false; }

    /// These three reach every component that is awake and on an active node, enabled or not.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    virtual void OnDisable() {}

    /// Only for a component that has woken. Refs into the tree being destroyed still hold.
    /// When the run ends neither this nor OnDisable is called: OnQuit is the last call.
    virtual void OnDestroy() {}

    bool CanRunRoutines() const override;

private:
    friend class Node;
    friend class World;

    /// These make the calls that bring it in line with its own switch and its node's.
    void Wake();
    void Sync();

    Node* node_ = nullptr;
    std::uint32_t runSerial_ = 0;
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;
    bool started_ = false;
    bool finished_ = false;
    bool wantsPhysicsStep_ = true;
    bool wantsFrame_ = true;
    bool wantsLateFrame_ = true;
};

}  // namespace frellow
