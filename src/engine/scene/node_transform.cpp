/*
 * Keeps each node's world transform and size as cached values that are worked out on demand.
 * Setters go through Change, which marks the node and its descendants stale only when a value
 * differs; ToWorld and Size call Resolve, which brings the parent up to date first.
 */
#include "engine/scene/node.h"

namespace frellow {

template <class T>
Node& Node::Change(T& field, const T& value) {
    if (field != value) {
        field = value;
        Invalidate();
    }
    return *this;
}

void Node::Invalidate() {
    // A stale node's descendants are stale already, because resolving a child resolves its parent
    // too, so the walk can stop here.
    if (stale_) return;
    stale_ = true;
    for (Node* child : children_) child->Invalidate();
}

void Node::Resolve() const {
    if (!stale_) return;
    const Affine local = Affine::From(LocalPosition(), rotation_, scale_);
    toWorld_ = parent_ ? parent_->ToWorld() * local : local;
    size_ = AnchorSpan() + sizeDelta_;
    stale_ = false;
}

Vec2 Node::AnchorSpan() const {
    return parent_ ? parent_->Size() * (anchorMax_ - anchorMin_) : Vec2(0);
}

Vec2 Node::AnchorPoint() const {
    if (!parent_) return {};
    // Measured from the parent's pivot: with a parent 200 wide, both anchors at 1 and the parent's
    // pivot at 0.5, x is 200 * (1 - 0.5) = 100.
    return parent_->Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent_->pivot_);
}

const Affine& Node::ToWorld() const {
    Resolve();
    return toWorld_;
}

Vec3 Node::LocalPosition() const {
    return offset_ + Vec3(AnchorPoint(), 0);
}

Node& Node::SetLocalPosition(Vec3 position) {
    return Change(offset_, position - Vec3(AnchorPoint(), 0));
}

Node& Node::SetPosition(Vec3 position) {
    return SetLocalPosition(parent_ ? parent_->ToWorld().Inverse().Point(position) : position);
}

Node& Node::SetRotation(Vec3 degrees) {
    return Change(rotation_, degrees);
}

Node& Node::SetAngle(float degrees) {
    return Change(rotation_.z, degrees);
}

float Node::WorldAngle() const {
    return rotation_.z + (parent_ ? parent_->WorldAngle() : 0);
}

Node& Node::SetWorldAngle(float degrees) {
    return SetAngle(degrees - (parent_ ? parent_->WorldAngle() : 0));
}

Node& Node::SetScale(Vec3 scale) {
    return Change(scale_, scale);
}

Vec3 Node::WorldScale() const {
    return parent_ ? scale_ * parent_->WorldScale() : scale_;
}

Node& Node::SetAnchors(Vec2 min, Vec2 max) {
    return Change(anchorMin_, min).Change(anchorMax_, max);
}

Node& Node::SetPivot(Vec2 pivot) {
    return Change(pivot_, pivot);
}

Node& Node::SetOffset(Vec2 offset) {
    return Change(offset_, Vec3(offset, offset_.z));
}

Node& Node::SetSizeDelta(Vec2 delta) {
    return Change(sizeDelta_, delta);
}

Vec2 Node::Size() const {
    Resolve();
    return size_;
}

Node& Node::SetSize(Vec2 size) {
    return SetSizeDelta(size - AnchorSpan());
}

Node& Node::Place(Vec2 offset, Vec2 size, Vec2 anchor) {
    return SetAnchors(anchor, anchor).SetSizeDelta(size).SetOffset(offset);
}

Node& Node::Stretch(Insets insets, Vec2 anchorMin, Vec2 anchorMax) {
    const Vec2 low(insets.left, insets.bottom);
    const Vec2 delta = -low - Vec2(insets.right, insets.top);
    // The offset places the pivot, not the corner. Insets of 10 left and 30 right with a pivot of
    // 0.5 give a delta of -40 and an offset of 10 - 20 = -10.
    return SetAnchors(anchorMin, anchorMax).SetSizeDelta(delta).SetOffset(low + delta * pivot_);
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    return {-size * pivot_, size * (1.0f - pivot_)};
}

}  // namespace frellow
