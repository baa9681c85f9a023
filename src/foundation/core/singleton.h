#pragma once

#include "engine/core/run_local.h"
#include "engine/scene/scenes.h"

namespace frellow {

/// The base of a controller that a scene places and everyone reaches by T::Instance(). The first one wins, and a later
/// one destroys its own node. An override of OnCreate must call this one.
template <class T, class Base = Component>
class Singleton : public Base {
public:
    using Base::Base;

    /// Absent before the controller has woken and after it has gone; using it then throws MissingObject.
    static Ref<T> Instance() { return RunLocal<Stored>().instance; }

    /// Set before it wakes to keep the winner across scene loads.
    bool dontDestroyOnLoad = false;

protected:
    void OnCreate() override {
        Ref<T>& instance = RunLocal<Stored>().instance;
        if (instance && !instance->IsDoomed() && instance.Get() != this) {
            this->GetNode().Destroy();
            return;
        }
        instance = Scenes::Find<T>();
        if (dontDestroyOnLoad) this->GetNode().KeepAcrossScenes();
    }

private:
    struct Stored {
        Ref<T> instance;
    };
};

/// Makes a node of the current scene with a singleton on it that lives for the rest of the run.
template <class T, class... Args>
T& CreatePersistent(std::string name, Args&&... args) {
    const Assembly assembly;
    T& controller = Node::Create(std::move(name)).Add<T>(std::forward<Args>(args)...);
    controller.dontDestroyOnLoad = true;
    return controller;
}

/// A root that outlives scene loads, of which a run keeps only the first.
class SingletonController final : public Singleton<SingletonController> {
public:
    SingletonController() { dontDestroyOnLoad = true; }
};

/// Keeps its node alive across scene loads.
class DDAL final : public Component {
protected:
    void OnCreate() override { GetNode().KeepAcrossScenes(); }
};

}  // namespace frellow
