/*
 * Samples keyframes and fires events while a clip plays. A Clip turns each list of keys into a
 * function of time, and Animator keeps the clips by name with a pointer to the one playing. On a
 * frame OnFrame moves the time on, poses the tracks, fires the events that are due and at the end
 * stops or loops. Bool parameters only choose which clip to trigger.
 */
#include "engine/animation/animator.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/time.h"

namespace frellow {
namespace {

template <class T>
T Sample(const std::vector<Clip::Key<T>>& keys, float time) {
    // The next key is later than `time` and the one before it is not, so the division below cannot
    // be by zero. With values 10 at 0 s and 30 at 2 s, a linear ease gives 15 at 0.5 s.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Clip::Key<T>::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const auto& from = next[-1];
    return Lerp(from.value, next->value, next->ease((time - from.time) / (next->time - from.time)));
}

template <class Map>
auto& Named(Map& map, std::string_view name) {
    const auto entry = map.find(name);
    if (entry == map.end()) throw std::out_of_range("The animator knows no '" + std::string(name) + "'.");
    return entry->second;
}

}  // namespace

template <class T, class Set>
Clip& Clip::Track(const Object& target, std::vector<Key<T>> keys, Set set) {
    // Sample reads the first or last key without a check, so a track needs at least one.
    if (keys.empty()) return *this;
    tracks_.push_back(Owned(target, [keys = std::move(keys), set](float time) { set(Sample(keys, time)); }));
    return *this;
}

Clip& Clip::LocalPosition(Node& node, std::vector<Key<Vec3>> keys) {
    return Track(node, std::move(keys), [&node](Vec3 value) { node.SetLocalPosition(value); });
}

Clip& Clip::Rotation(Node& node, std::vector<Key<Vec3>> keys) {
    return Track(node, std::move(keys), [&node](Vec3 value) { node.SetRotation(value); });
}

Clip& Clip::Angle(Node& node, std::vector<Key<float>> keys) {
    return Track(node, std::move(keys), [&node](float value) { node.SetAngle(value); });
}

Clip& Clip::Scale(Node& node, std::vector<Key<Vec3>> keys) {
    return Track(node, std::move(keys), [&node](Vec3 value) { node.SetScale(value); });
}

Clip& Clip::Value(const Object& target, std::vector<Key<float>> keys, std::function<void(float)> set) {
    return Track(target, std::move(keys), std::move(set));
}

Clip& Clip::Event(float time, const Object& owner, Action action) {
    events_.push_back({time, Owned(owner, std::move(action))});
    return *this;
}

void Animator::AddClip(std::string name, Clip clip) {
    clips_.insert_or_assign(std::move(name), std::move(clip));
}

void Animator::SetTrigger(std::string_view name) {
    // An unknown name throws here, before the clip now playing is disturbed.
    playing_ = &Named(clips_, name);
    time_ = 0;
    nextEvent_ = 0;
}

void Animator::AddBool(std::string name, std::string clipWhenTrue, std::string clipWhenFalse) {
    switches_.insert_or_assign(std::move(name), Switch{std::move(clipWhenTrue), std::move(clipWhenFalse)});
}

void Animator::SetBool(std::string_view name, bool value) {
    Switch& parameter = Named(switches_, name);
    // The value starts as false, so a first call with false triggers nothing.
    if (std::exchange(parameter.value, value) != value) SetTrigger(value ? parameter.whenTrue : parameter.whenFalse);
}

bool Animator::GetBool(std::string_view name) const {
    return Named(switches_, name).value;
}

void Animator::Stop() {
    playing_ = nullptr;
}

void Animator::OnFrame() {
    if (!playing_) return;
    const Clip& clip = *playing_;
    const float elapsed = time_ += speed * (realTime ? Time::RealDelta() : Time::Delta());
    const float time = std::min(elapsed, clip.seconds_);
    for (const auto& track : clip.tracks_) track(time);

    // An event may stop the clip, trigger another or destroy the node.
    const auto isInterrupted = [&] { return playing_ != &clip || time_ != elapsed || IsDoomed(); };
    while (nextEvent_ < clip.events_.size() && clip.events_[nextEvent_].time <= time) {
        // The index moves on before the call, because SetTrigger inside the action sets it back to
        // 0.
        clip.events_[nextEvent_++].action();
        if (isInterrupted()) return;
    }

    if (elapsed < clip.seconds_) return;
    // A looping clip without length stops as well, since fmod by zero gives no usable time.
    if (!clip.loops_ || clip.seconds_ <= 0) return Stop();
    // A 2 s loop that reaches 2.3 s has just shown its end and goes on from 0.3 s.
    time_ = std::fmod(elapsed, clip.seconds_);
    nextEvent_ = 0;
}

}  // namespace frellow
