/*
 * Makes tweens for the properties of a node from pairs of getter and setter. Move goes to a target
 * through TweenProperty, while Punch swings round the value it finds and comes back to it. The
 * named functions only pick the property.
 */
#include <cmath>
#include <numbers>

#include "engine/animation/tween.h"
#include "engine/scene/node.h"

namespace frellow {
namespace {

template <class T>
using Getter = T (Node::*)() const;
template <class T>
using Setter = Node& (Node::*)(T);

// A tween dies with its node, so these may hold it by reference.

template <class T>
Tween Move(Node& node, Getter<T> get, Setter<T> set, T to, float seconds) {
    return TweenProperty(
        node, to, seconds, [&node, get] { return (node.*get)(); }, [&node, set](T value) { (node.*set)(value); });
}

template <class T>
Tween Punch(Node& node, Getter<T> get, Setter<T> set, T amount, float seconds, int swings, float elasticity) {
    // Both lambdas copy this pointer, so the value that the begin action reads when the tween
    // starts reaches `apply`.
    const auto rest = std::make_shared<T>();
    const auto apply = [=, &node](float t) {
        // Each swing is half a sine wave, and the factor 1 - t brings the last one to rest. With 2
        // swings, an amount of 10 and an elasticity of 0.5, the offset is 7.5 at a quarter of the
        // time and -1.25 at three quarters.
        const float swing = std::sin(t * static_cast<float>(swings) * std::numbers::pi_v<float>) * (1 - t);
        (node.*set)(*rest + amount * (swing < 0 ? swing * elasticity : swing));
    };
    // The default ease would crowd the swings into the start.
    return Tween(node, seconds, apply, [=, &node] { *rest = (node.*get)(); }).Ease(Linear);
}

}  // namespace

Tween TweenPosition(Node& node, Vec3 to, float seconds) {
    return Move(node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween TweenLocalPosition(Node& node, Vec3 to, float seconds) {
    return Move(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween TweenOffset(Node& node, Vec2 to, float seconds) {
    return Move(node, &Node::Offset, &Node::SetOffset, to, seconds);
}

Tween TweenSize(Node& node, Vec2 to, float seconds) {
    return Move(node, &Node::Size, &Node::SetSize, to, seconds);
}

Tween TweenScale(Node& node, Vec3 to, float seconds) {
    return Move<Vec3>(node, &Node::Scale, &Node::SetScale, to, seconds);
}

Tween TweenScale(Node& node, float to, float seconds) {
    return TweenScale(node, Vec3(to), seconds);
}

Tween TweenAngle(Node& node, float toDegrees, float seconds) {
    return Move(node, &Node::Angle, &Node::SetAngle, toDegrees, seconds);
}

Tween PunchScale(Node& node, Vec3 amount, float seconds, int swings, float elasticity) {
    return Punch<Vec3>(node, &Node::Scale, &Node::SetScale, amount, seconds, swings, elasticity);
}

Tween PunchAngle(Node& node, float degrees, float seconds, int swings, float elasticity) {
    return Punch(node, &Node::Angle, &Node::SetAngle, degrees, seconds, swings, elasticity);
}

}  // namespace frellow
