/*
 * Builds and rearranges the tree, and passes two states down it: whether a node is active, and
 * whether it is doomed. Link and Unlink change the structure, after which the activity of the
 * subtree is worked out in full before the World is asked to make any callbacks. Destroy only
 * marks and queues. The World's root is an ordinary parent inside this code, but Parent hides it
 * from callers.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/run_local.h"
#include "engine/scene/world.h"

namespace frellow {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    Retire();
    for (const auto& component : components_) component->Retire();
    // A child's destructor does not touch its parent's list, so the list holds still during this
    // loop.
    for (const Node* child : children_) delete child;
}

Node& Node::Create(std::string name) {
    return RunLocal<World>().Root().AddChild(std::move(name));
}

Node& Node::SetName(std::string name) {
    name_ = std::move(name);
    return *this;
}

Node& Node::SetTag(std::string tag) {
    tag_ = std::move(tag);
    return *this;
}

Node& Node::SetLayer(int layer) {
    layer_ = layer;
    return *this;
}

Node* Node::Parent() const {
    return parent_ == &RunLocal<World>().Root() ? nullptr : parent_;
}

Node& Node::AddChild(std::string name) {
    Node& child = *new Node(std::move(name));
    child.layer_ = layer_;
    child.activeInTree_ = activeInTree_;
    child.Link(*this);
    return child;
}

Node* Node::Find(std::string_view name) const {
    for (Node* child : children_) {
        if (child->IsDoomed()) continue;
        // Depth first: everything beneath one child is searched before its next sibling.
        if (Node* match = child->name_ == name ? child : child->Find(name)) return match;
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Node& Node::SetParent(Node* parent, Keep keep) {
    Node& newParent = parent ? *parent : RunLocal<World>().Root();
    // Checked before anything changes, so a throw leaves the tree as it was.
    if (newParent.IsWithin(*this)) throw std::logic_error("Node '" + name_ + "' cannot lie beneath itself.");

    // What is being destroyed goes down with the tree it is in.
    if (IsDoomed()) return *this;

    // These must be read while the old parent is still linked.
    const Vec3 position = Position();
    const Affine from = parent_->ToWorld();
    const float angleFrom = parent_->WorldAngle();
    Unlink();
    Link(newParent);
    if (keep == Keep::World) {
        const Affine& to = newParent.ToWorld();
        const auto ratio = [](Vec3 a, Vec3 b) { return Length(b) > 0 ? Length(a) / Length(b) : 1; };
        // Moving from a parent of scale 2 to one of scale 4 multiplies the node's own scale by
        // 0.5. A new axis of length zero leaves it unchanged.
        scale_ *= Vec3(ratio(from.x, to.x), ratio(from.y, to.y), ratio(from.z, to.z));
        rotation_.z += angleFrom - newParent.WorldAngle();
        SetPosition(position);
    }
    RefreshActivity();
    return *this;
}

Node& Node::SetSiblingIndex(int index) {
    if (!parent_) return *this;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // The index counts without the node itself. In A, B, C, moving A to 2 gives B, C, A;
    // BringToFront passes 3, which is clamped to 2.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    return *this;
}

Node& Node::BringToFront() {
    return parent_ ? SetSiblingIndex(static_cast<int>(parent_->children_.size())) : *this;
}

void Node::Link(Node& parent) {
    parent_ = &parent;
    parent.children_.push_back(this);
    Invalidate();
    // A node that joins a doomed tree is destroyed with it.
    if (parent.IsDoomed()) DoomTree();
}

void Node::Unlink() {
    std::erase(parent_->children_, this);
    parent_ = nullptr;
}

Node& Node::SetActive(bool active) {
    active_ = active;
    RefreshActivity();
    return *this;
}

void Node::RefreshActivity() {
    std::vector<Ref<Component>> affected;
    MarkActivity(affected);
    if (!affected.empty()) RunLocal<World>().Sync(affected);
}

void Node::MarkActivity(std::vector<Ref<Component>>& affected) {
    const bool activeInTree = active_ && (!parent_ || parent_->activeInTree_);
    // If this node's state is unchanged, so is everything beneath it, as when a child of an
    // inactive parent is switched. Otherwise it is stored before the children read it.
    if (activeInTree == activeInTree_) return;
    activeInTree_ = activeInTree;
    if (!activeInTree) StopRoutines();
    for (const auto& component : components_) {
        if (!activeInTree) component->StopRoutines();
        affected.emplace_back(*component);
    }
    for (Node* child : children_) child->MarkActivity(affected);
}

void Node::Destroy() {
    if (IsDoomed()) return;
    DoomTree();
    RunLocal<World>().QueueDestruction(*this);
}

void Node::DestroyNow() {
    RunLocal<World>().Dismantle({this});
}

void Node::DestroyChildren() {
    // Destroy leaves the child in the list until the end of the frame, so the loop can walk it
    // directly.
    for (Node* child : children_) child->Destroy();
}

void Node::DoomTree() {
    Doom();
    for (const auto& component : components_) component->Doom();
    for (Node* child : children_) child->DoomTree();
}

const Node& Node::Topmost() const {
    const Node* parent = Parent();
    return parent ? parent->Topmost() : *this;
}

Node& Node::KeepAcrossScenes() {
    if (Node* parent = Parent()) {
        parent->KeepAcrossScenes();
    } else {
        persistent_ = true;
    }
    return *this;
}

Node& Node::SetRunsWhilePaused(bool runs) {
    runsWhilePaused_ = runs;
    return *this;
}

bool Node::RunsWhilePaused() const {
    return Topmost().runsWhilePaused_;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    added.node_ = this;
    if (IsDoomed()) added.Doom();

    // Holds back waking until Build has returned. Syncing before Build puts this component ahead
    // of those that Build adds. Unless an outer Assembly exists, waking happens as this function
    // returns, before the caller of Add can set any fields.
    const Assembly assembly;
    RunLocal<World>().Sync({added});
    added.Build();
    return added;
}

}  // namespace frellow
