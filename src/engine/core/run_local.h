#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"

namespace frellow {

/// Holds everything that belongs to one run of the application. The Engine owns it; one exists at a time.
class RunStorage {
public:
    RunStorage();
    RunStorage(const RunStorage&) = delete;
    RunStorage& operator=(const RunStorage&) = delete;

    /// Destroys the values, newest first.
    ~RunStorage();

    static bool Exists() { return current_ != nullptr; }

    template <class T>
    static T& Get() {
        static const std::size_t slot = NewSlot();
        if (void* value = Find(slot)) return *static_cast<T*>(value);
        return *static_cast<T*>(Keep(slot, new T(), [](void* value) { delete static_cast<T*>(value); }));
    }

private:
    using Deleter = void (*)(void*);
    struct Entry {
        std::size_t slot;
        Deleter destroy;
    };

    static std::size_t NewSlot();
    static void* Find(std::size_t slot);
    static void* Keep(std::size_t slot, void* value, Deleter destroy);

    static inline RunStorage* current_ = nullptr;
    std::vector<void*> values_;
    std::vector<Entry> entries_;
};

/// The run's one T, made on first use and destroyed when the run ends. This is what the game has instead of
/// statics, so a test can launch, quit and launch again and find only what was on disk. Main thread only.
template <class T>
T& RunLocal() {
    return RunStorage::Get<T>();
}

/// The run's implementation of one interface.
template <class Interface>
struct Provided {
    std::shared_ptr<Interface> implementation;
};

/// Makes a T and puts it behind `Interface` for the rest of the run. Hosts and outside services arrive this way.
template <class Interface, class T = Interface, class... Args>
T& Provide(Args&&... args) {
    auto implementation = std::make_shared<T>(std::forward<Args>(args)...);
    RunLocal<Provided<Interface>>().implementation = implementation;
    return *implementation;
}

/// The implementation given to Provide, or null.
template <class Interface>
Interface* TryUse() {
    return RunLocal<Provided<Interface>>().implementation.get();
}

/// The implementation given to Provide; throws MissingObject when there is none.
template <class Interface>
Interface& Use() {
    Interface* implementation = TryUse<Interface>();
    if (!implementation) ThrowMissingObject(typeid(Interface*));
    return *implementation;
}

}  // namespace frellow
