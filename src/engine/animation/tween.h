#pragma once

#include <functional>
#include <memory>

#include "engine/animation/ease.h"
#include "engine/async/fiber.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace frellow {

class Node;
struct TweenState;

enum class LoopMode { Restart, Yoyo };
inline constexpr int kForever = -1;

/// A handle to an animation that is already under way. The animation belongs to the object it was made for, runs
/// whether or not that is active, and dies with it. It reads its starting value on its first frame, after any delay.
/// Dropping the handle changes nothing, and an empty or finished one is safe to use.
class Tween {
public:
    Tween() = default;

    /// Advances every tween of the run. The engine calls it once a frame.
    static void UpdateAll();

    /// Calls `apply` with the eased fraction on every frame, and `begin` once before the first.
    Tween(const Object& owner, float seconds, std::function<void(float)> apply, Action begin = {});

    Tween& Ease(EaseFunction ease);
    Tween& Ease(Curve curve);
    Tween& Delay(float seconds);

    /// Plays `count` times in all, or kForever.
    Tween& Loops(int count, LoopMode mode = LoopMode::Restart);

    /// Ignores the time scale.
    Tween& RealTime();

    /// `action` is not called when the tween is killed or `owner` has gone.
    Tween& OnComplete(const Object& owner, Action action);

    bool IsRunning() const;

    /// Stops where it is.
    void Kill();

    /// Jumps to its end and completes.
    void Finish();

    /// A coroutine can wait for a tween to complete or be killed.
    class Awaiter;
    Awaiter operator co_await() const;

protected:
    friend class Sequence;

    std::shared_ptr<TweenState> state_;
};

/// Lets a routine wait until a tween has ended or been stopped.
class Tween::Awaiter final : public Wait {
public:
    explicit Awaiter(Tween tween) : Wait(WakePoint::Any), tween_(std::move(tween)) {}
    bool await_ready() const { return IsOver(); }
    bool IsOver() const override { return !tween_.IsRunning(); }

private:
    Tween tween_;
};

/// Tweens and calls on one timeline. It takes over the tweens given to it, which must be new and not endless.
class Sequence : public Tween {
public:
    explicit Sequence(const Object& owner);

    /// Starts when everything before it has ended.
    Sequence& Append(const Tween& tween);

    /// Starts together with the last one appended.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& Pause(float seconds);
    Sequence& Call(Action action);
};

/// Hands `set` every value on the way from `from` to `to`.
template <class T, class Set>
Tween TweenValue(const Object& owner, T from, T to, float seconds, Set set) {
    return Tween(owner, seconds, [=](float t) { set(t == 1 ? to : static_cast<T>(Lerp(from, to, t))); });
}

/// The same, starting from what `get` gives when the tween begins.
template <class T, class Get, class Set>
Tween TweenProperty(const Object& owner, T to, float seconds, Get get, Set set) {
    const auto from = std::make_shared<T>();
    return Tween(
        owner, seconds, [=](float t) { set(t == 1 ? to : Lerp(*from, to, t)); }, [=] { *from = get(); });
}

Tween TweenPosition(Node& node, Vec3 to, float seconds);
Tween TweenLocalPosition(Node& node, Vec3 to, float seconds);
Tween TweenOffset(Node& node, Vec2 to, float seconds);
Tween TweenSize(Node& node, Vec2 to, float seconds);
Tween TweenScale(Node& node, Vec3 to, float seconds);
Tween TweenScale(Node& node, float to, float seconds);
Tween TweenAngle(Node& node, float toDegrees, float seconds);

/// Swings out by `amount` and back, `swings` times and ever less, ending where it began. Each swing past the start
/// reaches `elasticity` of the way that the swing out did.
Tween PunchScale(Node& node, Vec3 amount, float seconds, int swings = 4, float elasticity = 1);
Tween PunchAngle(Node& node, float degrees, float seconds, int swings = 4, float elasticity = 1);

// Fade and Tint are declared beside Graphic and FadeGroup.

}  // namespace frellow
