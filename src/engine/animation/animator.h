#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace frellow {

/// Keyframes for a tree of nodes, with events along the way. It serves as both animation and skeleton.
class Clip {
public:
    /// `ease` shapes the way to this key from the one before.
    template <class T>
    struct Key {
        float time;
        T value;
        EaseFunction ease = Linear;
    };

    explicit Clip(float seconds = 0, bool loops = false) : seconds_(seconds), loops_(loops) {}

    Clip& LocalPosition(Node& node, std::vector<Key<Vec3>> keys);
    Clip& Rotation(Node& node, std::vector<Key<Vec3>> keys);
    Clip& Angle(Node& node, std::vector<Key<float>> keys);
    Clip& Scale(Node& node, std::vector<Key<Vec3>> keys);

    /// Any other number; `set` is not called once `target` has gone.
    Clip& Value(const Object& target, std::vector<Key<float>> keys, std::function<void(float)> set);

    /// Calls `action` whenever playing passes `time`, unless `owner` has gone. Add events in order of time.
    Clip& Event(float time, const Object& owner, Action action);

private:
    friend class Animator;
    struct TimedAction {
        float time;
        Action action;
    };

    template <class T, class Set>
    Clip& Track(const Object& target, std::vector<Key<T>> keys, Set set);

    float seconds_;
    bool loops_;
    std::vector<std::function<void(float)>> tracks_;
    std::vector<TimedAction> events_;
};

/// Plays one clip at a time on game time, while it is running. A clip's name is also its trigger.
class Animator final : public Component {
public:
    void AddClip(std::string name, Clip clip);

    /// Plays the clip from its start, in place of the one playing. Throws on an unknown name.
    void SetTrigger(std::string_view name);

    /// Makes a bool parameter that triggers one of two clips whenever it changes.
    void AddBool(std::string name, std::string clipWhenTrue, std::string clipWhenFalse);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    /// Leaves the nodes as they are and fires no more events.
    void Stop();
    bool IsPlaying() const { return playing_ != nullptr; }

    float speed = 1;
    bool realTime = false;

private:
    struct Switch {
        std::string whenTrue;
        std::string whenFalse;
        bool value = false;
    };

    void OnFrame() override;

    std::map<std::string, Clip, std::less<>> clips_;
    std::map<std::string, Switch, std::less<>> switches_;
    const Clip* playing_ = nullptr;
    float time_ = 0;
    std::size_t nextEvent_ = 0;
};

}  // namespace frellow
