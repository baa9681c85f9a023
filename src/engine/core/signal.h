#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace frellow {

/// A list of listeners, called oldest first. Each has an owner and is forgotten with it. A listener may connect and
/// disconnect others while it runs; one connected during an Emit is first called by the next.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    /// An empty listener is ignored.
    void Connect(const Object& owner, Listener listener) {
        if (!listener) return;
        std::erase_if(slots_, [](const auto& slot) { return !slot->owner.IsAlive(); });
        slots_.push_back(std::make_shared<Slot>(Slot{owner.Id(), std::move(listener)}));
    }

    /// Connects a member function of the owner.
    template <class Owner, class Base, class Result, class... Parameters>
    void Connect(Owner& owner, Result (Base::*method)(Parameters...)) {
        Connect(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    /// Makes this the only listener.
    template <class Owner, class Callable>
    void Replace(Owner& owner, Callable&& listener) {
        Clear();
        Connect(owner, std::forward<Callable>(listener));
    }

    /// Removes every listener of this owner.
    void Disconnect(const Object& owner) {
        for (const auto& slot : slots_) {
            if (slot->owner == owner.Id()) slot->owner = {};
        }
    }

    void Clear() {
        for (const auto& slot : slots_) slot->owner = {};
        slots_.clear();
    }

    /// A listener's exception ends the call and reaches the caller.
    void Emit(Args... args) const {
        const auto slots = slots_;
        for (const auto& slot : slots) {
            if (slot->owner.IsAlive()) slot->listener(args...);
        }
    }

private:
    struct Slot {
        ObjectId owner;
        Listener listener;
    };

    std::vector<std::shared_ptr<Slot>> slots_;
};

using Action = std::function<void()>;

/// Wraps a callback that is handed to someone who may outlive `owner`: it does nothing once the owner has gone.
template <class Callable>
auto Owned(const Object& owner, Callable callback) {
    return [id = owner.Id(), callback = std::move(callback)](auto&&... args) {
        if (id.IsAlive()) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace frellow
