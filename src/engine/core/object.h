#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace frellow {

class Object;
class Routine;
class RoutineHandle;
class Tween;

/// Names one object for ever: a slot is used again after its object has gone, but under a new generation.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    /// The object, or null once it has gone.
    Object* Find() const;

    /// Whether work that this object owns may still run: it exists and is not waiting to be destroyed.
    bool IsAlive() const;

    bool operator==(const ObjectId&) const = default;
};

/// Anything that a Ref can point at and that can own work which runs later. Nodes and components are objects, and
/// so may be any service. Routines, tasks, tweens, delayed calls and subscriptions die with their owner.
/// Objects belong to the main thread.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return id_; }

    /// True from the call that destroys it; nothing it owns runs from then on.
    bool IsDoomed() const { return doomed_; }

    /// Whether its work goes on while the application is paused. Only what stands in for the outside world does.
    virtual bool RunsWhilePaused() const { return false; }

    /// Runs the routine up to its first wait, and the rest on later frames. Needs "engine/async/routine.h".
    /// The routines of a node or component also stop when the node is deactivated, and do not start while it is.
    RoutineHandle Start(Routine routine);
    void StopRoutines();

    /// Calls `action` after so much game time, active or not. Needs "engine/animation/tween.h".
    Tween After(float seconds, std::function<void()> action);
    Tween AfterRealTime(float seconds, std::function<void()> action);

    /// Kills the tweens that animate this object, and its delayed calls.
    void KillTweens();

protected:
    virtual bool CanRunRoutines() const { return true; }

    void Doom() { doomed_ = true; }

    /// Makes every Ref read as absent, ahead of the destructor.
    void Retire();

private:
    ObjectId id_;
    bool doomed_ = false;
};

/// The name of a class without its namespaces, as in "PopupShop".
std::string ClassName(const std::type_info& type);

/// Thrown on using an object that is not there. Like any exception, it is logged and the frame goes on.
class MissingObject : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowMissingObject(const std::type_info& pointerType);

/// The only way to keep an object beyond one call. It owns nothing and reads as null once its target has gone.
/// T may be incomplete wherever the Ref is only held, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), id_(target ? target->Id() : ObjectId{}) {}
    Ref(T& target) : Ref(&target) {}

    T* Get() const { return id_.Find() ? target_ : nullptr; }
    operator T*() const { return Get(); }

    /// These throw MissingObject when the target is absent.
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!id_.Find()) ThrowMissingObject(typeid(T*));
        return *target_;
    }

private:
    T* target_ = nullptr;
    ObjectId id_;
};

}  // namespace frellow
