/*
 * Drives components through their lives: Sync wakes and starts them, Enlist puts running ones on
 * the call lists, and the Call methods walk those lists through Guarded. Destruction runs in
 * stages, with closing calls first, then retirement, then a move to dismantled_, where objects
 * wait until FreeDismantled. Calls may change the tree or the lists at any point, so the loops
 * check their handles again before each use.
 */
#include "engine/scene/world.h"

#include <utility>

#include "engine/core/clocks.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"

namespace frellow {

Assembly::Assembly() {
    RunLocal<World>().BeginAssembly();
}

Assembly::~Assembly() {
    RunLocal<World>().EndAssembly();
}

World::World() : root_(new Node("Root")) {}

void World::Sync(const std::vector<Ref<Component>>& components) {
    if (assemblyDepth_ == 0) {
        for (Component* component : components) {
            if (component) component->Wake();
        }
    }
    for (Component* component : components) {
        if (!component) continue;
        // Components that already run are synced even during an assembly; the others come back
        // through EndAssembly, which also wakes them.
        if (assemblyDepth_ > 0 && !component->running_) {
            awaitingAssembly_.emplace_back(component);
        } else {
            component->Sync();
        }
    }
}

void World::EndAssembly() {
    // Only the outermost assembly releases the list. It is emptied first, since the calls made by
    // Sync may open another assembly that fills it again.
    if (--assemblyDepth_ == 0) Sync(std::exchange(awaitingAssembly_, {}));
}

Component* World::Spell::Current() const {
    Component* current = component;
    // The serial tells spells apart: a component enlisted with serial 1 that stops and restarts
    // has serial 2, so its old entry gives null and it is not called twice.
    return current && current->IsRunning() && current->runSerial_ == serial ? current : nullptr;
}

void World::Enlist(Component& component) {
    const Spell spell{component, ++component.runSerial_};
    if (!component.started_) starting_.push_back(spell);
    if (component.wantsPhysicsStep_) physicsStep_.push_back(spell);
    if (component.wantsFrame_) frame_.push_back(spell);
    if (component.wantsLateFrame_) lateFrame_.push_back(spell);
}

void World::CallFirstFrame() {
    const Clocks& clocks = RunLocal<Clocks>();
    // The size is read again on each turn, so components enlisted by an OnFirstFrame get theirs in
    // this same pass. An index is used because the vector may grow and move.
    for (std::size_t i = 0; i < starting_.size(); ++i) {
        Component* component = starting_[i].Current();
        // The order matters: started_ is set only once the clock lets the component run, so one
        // that is held back stays on the list for a later pass.
        if (!component || !clocks.Runs(*component) || std::exchange(component->started_, true)) continue;
        Guarded([&] { component->OnFirstFrame(); });
    }
    std::erase_if(starting_, [](const Spell& spell) { return !spell.Current() || spell.component->started_; });
}

void World::CallEach(std::vector<Spell>& spells, void (Component::*call)(), bool Component::*wanted) {
    const Clocks& clocks = RunLocal<Clocks>();
    std::erase_if(spells, [&](const Spell& spell) {
        const Component* component = spell.Current();
        return !component || !(component->*wanted);
    });
    // The count is fixed beforehand, so spells added by these calls wait for the next pass.
    // Components that have not had their first frame are skipped but stay listed.
    for (std::size_t i = 0, count = spells.size(); i < count; ++i) {
        Component* component = spells[i].Current();
        if (component && component->started_ && clocks.Runs(*component)) Guarded([&] { (component->*call)(); });
    }
}

void World::CallPhysicsStep() {
    CallEach(physicsStep_, &Component::OnPhysicsStep, &Component::wantsPhysicsStep_);
}

void World::CallFrame() {
    CallEach(frame_, &Component::OnFrame, &Component::wantsFrame_);
}

void World::CallLateFrame() {
    CallEach(lateFrame_, &Component::OnLateFrame, &Component::wantsLateFrame_);
}

template <class... Args>
void World::Broadcast(void (Component::*call)(Args...), Args... args) {
    for (Component* component : root_->GetAllInChildren<Component>()) {
        // Checked just before each call, since an earlier one may have doomed or deactivated a
        // component collected above.
        if (component->awake_ && !component->IsDoomed() && component->GetNode().IsActiveInTree()) {
            Guarded([&] { (component->*call)(args...); });
        }
    }
}

void World::CallPause(bool paused) {
    Broadcast(&Component::OnPause, paused);
}

void World::CallFocus(bool focused) {
    Broadcast(&Component::OnFocus, focused);
}

void World::CallQuit() {
    Broadcast(&Component::OnQuit);
}

void World::CollectTree(Node& node, std::vector<Node*>& nodes) {
    nodes.push_back(&node);
    for (Node* child : node.children_) CollectTree(*child, nodes);
}

void World::Close(const std::vector<Component*>& components) {
    // Every component is synced before the first OnDestroy. The finished_ flag then limits
    // OnDestroy to one call, and a component that never woke gets none.
    for (Component* component : components) component->Sync();
    for (Component* component : components) {
        if (std::exchange(component->finished_, true) || !component->awake_) continue;
        Guarded([&] { component->OnDestroy(); });
    }
}

void World::Dismantle(const std::vector<Ref<Node>>& nodes) {
    std::vector<Node*> tops;
    std::vector<Node*> all;
    for (Node* node : nodes) {
        // The flag is set before any closing call, so a node listed twice, or passed in again by
        // such a call, is taken once.
        if (!node || std::exchange(node->dismantled_, true)) continue;
        node->DoomTree();
        tops.push_back(node);
        CollectTree(*node, all);
    }

    std::vector<Component*> components;
    for (const Node* node : all) {
        for (const auto& component : node->components_) components.push_back(component.get());
    }
    Close(components);

    // Nothing is retired or unlinked until all the closing calls are made.
    for (Component* component : components) component->Retire();
    for (Node* node : all) node->Retire();
    for (Node* node : tops) {
        node->Unlink();
        dismantled_.emplace_back(node);
    }
}

void World::DismantleQueued() {
    // Closing calls may destroy more.
    while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
        // Takes the whole batch and leaves an empty list, so what the closing calls queue goes to
        // the next round instead of changing the list being walked.
        for (Component* component : std::exchange(doomedComponents_, {})) {
            if (!component) continue;
            Close({component});
            component->Retire();
            auto& siblings = component->GetNode().components_;
            // Looked up only after Close, whose calls may have changed the node's components.
            const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
            dismantled_.push_back(std::move(*place));
            siblings.erase(place);
        }
        Dismantle(std::exchange(doomedNodes_, {}));
    }
}

void World::DismantleScene() {
    for (Node* node : root_->children_) {
        if (!node->persistent_) node->Destroy();
    }
    DismantleQueued();
}

void World::Clear() {
    FreeDismantled();
    root_->DoomTree();
    // The new root is in place before the old tree is deleted, so root_ is not null while its
    // destructors run.
    root_.reset(new Node("Root"));
}

}  // namespace frellow
