#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"

namespace frellow {

/// Owns the run's tree and makes its components' calls. Only the engine uses it.
///
/// No memory is freed before the end of a frame and every list holds handles, so whatever a call does to the tree,
/// the walk that made the call goes on safely.
class World {
public:
    World();

    Node& Root() { return *root_; }

    /// Brings these components in line with their nodes: first every OnCreate, then the other calls.
    /// During an assembly those that would start running wait for its end.
    void Sync(const std::vector<Ref<Component>>& components);
    void BeginAssembly() { ++assemblyDepth_; }
    void EndAssembly();

    /// Puts a component that has begun to run on the lists of the frame's calls.
    void Enlist(Component& component);

    void CallFirstFrame();
    void CallPhysicsStep();
    void CallFrame();
    void CallLateFrame();
    void CallPause(bool paused);
    void CallFocus(bool focused);
    void CallQuit();

    void QueueDestruction(Node& node) { doomedNodes_.emplace_back(node); }
    void QueueDestruction(Component& component) { doomedComponents_.emplace_back(component); }

    /// Makes the closing calls of these trees together, then takes them out of the world.
    void Dismantle(const std::vector<Ref<Node>>& nodes);
    void DismantleQueued();
    void DismantleScene();
    void FreeDismantled() { dismantled_.clear(); }

    /// Frees the whole tree without a call.
    void Clear();

private:
    /// One spell of running; a component that stops and starts again gets a new one at the end of the lists.
    struct Spell {
        Ref<Component> component;
        std::uint32_t serial;

        Component* Current() const;
    };

    void CallEach(std::vector<Spell>& spells, void (Component::*call)(), bool Component::*wanted);
    template <class... Args>
    void Broadcast(void (Component::*call)(Args...), Args... args);
    static void Close(const std::vector<Component*>& components);
    static void CollectTree(Node& node, std::vector<Node*>& nodes);

    std::unique_ptr<Node> root_;
    int assemblyDepth_ = 0;
    std::vector<Ref<Component>> awaitingAssembly_;
    std::vector<Spell> starting_;
    std::vector<Spell> physicsStep_;
    std::vector<Spell> frame_;
    std::vector<Spell> lateFrame_;
    std::vector<Ref<Node>> doomedNodes_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<std::unique_ptr<Object>> dismantled_;
};

}  // namespace frellow
