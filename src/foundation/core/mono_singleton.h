#pragma once

#include <mutex>

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/scene/scenes.h"

namespace frellow::Corvane::Common {

/// The base of a service whose instance is looked for in the scenes when none has woken yet. The first one wins, and
/// a later one destroys its own node. The search holds a lock of the type's own; waking and going take none.
template <class T>
class MonoSingleton : public Component {
public:
    /// Absent, with an error in the log, when no T exists.
    static Ref<T> Instance() {
        if (!StoredInstance()) {
            const std::scoped_lock lock(lockObject_);
            if (!StoredInstance()) StoredInstance() = Search();
        }
        return StoredInstance();
    }

    /// Set before it wakes to keep the winner across scene loads.
    bool dontDestroyOnLoad = false;

protected:
    /// Called once, when this object has been accepted as the instance.
    virtual void Init() {}

    void OnCreate() override {
        Ref<T>& instance = StoredInstance();
        if (!instance || instance->IsDoomed()) instance = static_cast<T*>(this);
        if (instance.Get() != this) {
            GetNode().Destroy();
            return;
        }
        if (dontDestroyOnLoad) GetNode().KeepAcrossScenes();
        Init();
    }

    void OnQuit() override { StoredInstance() = nullptr; }

    void OnDestroy() override {
        if (StoredInstance().Get() == this) StoredInstance() = nullptr;
    }

private:
    struct Stored {
        Ref<T> instance;
    };

    static Ref<T>& StoredInstance() { return RunLocal<Stored>().instance; }

    static inline std::mutex lockObject_;

    static T* Search() {
        const std::vector<T*> found = Scenes::FindAll<T>();
        if (found.empty()) {
            Log::Error("[MonoSingleton] You are trying to get not created instance of {0}", ClassName(typeid(T)));
            return nullptr;
        }
        if (found.size() > 1) {
            Log::Error("[MonoSingleton] Something went really wrong - there should never be more than 1 {0}!",
                       ClassName(typeid(T)));
        }
        return found.front();
    }
};

}  // namespace frellow::Corvane::Common
