/*
 * Drives tweens from one run-local list. A handle shares its TweenState with that list, and on a
 * frame UpdateAll calls Seek with the time since the tween was made; Seek works out the loop and
 * Show applies the value. A sequence is a tween with steps, which Show seeks in turn, so the steps
 * leave the list and are moved by their sequence. A tween is over once it completes, is killed or
 * loses its owner.
 */
#include "engine/animation/tween.h"

#include <optional>
#include <utility>

#include "engine/core/clocks.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"

namespace frellow {
namespace {

/// Sixty frames of 1/60 s must add up to a second.
constexpr double kTolerance = 1e-5;
// It must differ from 0, the time at which a step without length, such as a Call, is shown.
constexpr double kNotShown = -1;

}  // namespace

/// An animation as a function of the time since it was made.
struct TweenState {
    struct Step {
        double start;
        std::shared_ptr<TweenState> tween;
        double shownAt = kNotShown;
    };

    bool IsRunning() const { return !over && owner.IsAlive(); }
    double Length() const { return delay + seconds * std::max(loops, 1); }
    bool IsReversed(int loop) const { return mode == LoopMode::Yoyo && loop % 2 == 1; }

    void Seek(double time);
    void Show(double time);
    void KillOwnedBy(ObjectId id);

    ObjectId owner;
    double seconds = 0;
    std::function<void(float)> apply;
    Action begin;
    Action complete;
    EaseFunction ease = kDefaultEase;
    std::optional<Curve> curve;
    double delay = 0;
    int loops = 1;
    LoopMode mode = LoopMode::Restart;
    bool realTime = false;

    std::int64_t madeOnFrame = 0;
    double madeAt = 0;
    double madeAtRealTime = 0;
    int currentLoop = 0;
    bool over = false;

    /// A step of a sequence is moved by it, and may be played again.
    bool isStep = false;
    std::vector<Step> steps;
    double lastAppendedAt = 0;
    double shownAt = 0;
};

namespace {

struct Tweens {
    std::vector<std::shared_ptr<TweenState>> running;
};

}  // namespace

void TweenState::Seek(double time) {
    time -= delay;
    if (!IsRunning() || time < -kTolerance) return;
    // Taken out before it runs, so it runs once, when the delay is over and not when the tween is
    // made.
    if (begin) std::exchange(begin, {})();

    const bool ended = loops != kForever && time >= seconds * loops - kTolerance;
    const int loop = ended ? loops - 1 : seconds > 0 ? static_cast<int>(time / seconds) : 0;
    // One frame can jump past the end of a loop, so the old loop is shown to its end first, or
    // steps near that end would be lost.
    if (loop != currentLoop && !steps.empty()) {
        Show(IsReversed(currentLoop) ? 0 : seconds);
        if (mode == LoopMode::Restart) {
            for (Step& step : steps) step.shownAt = kNotShown;
            shownAt = 0;
        }
    }
    currentLoop = loop;

    // With Yoyo loops of one second, 1.25 s falls in loop 1 with 0.25 s gone; that loop runs back,
    // so 0.75 s is shown.
    const double inLoop = ended ? seconds : std::clamp(time - loop * seconds, 0.0, seconds);
    Show(IsReversed(loop) ? seconds - inLoop : inLoop);
    if (!ended || !IsRunning()) return;
    over = !isStep;
    const Action action = complete;  // It may set another while it runs.
    if (action) action();
}

void TweenState::Show(double time) {
    if (apply) {
        const float t = seconds > 0 ? static_cast<float>(time / seconds) : 1;
        apply(curve ? curve->Evaluate(t) : t >= 1 ? 1 : ease(t));
    }

    const bool backwards = time < std::exchange(shownAt, time);
    for (std::size_t i = 0; i < steps.size() && IsRunning(); ++i) {
        // On the way back the last step is undone first: if two steps move one node in turn, the
        // earlier one must have the last word.
        Step& step = steps[backwards ? steps.size() - 1 - i : i];
        // A step not yet reached is left alone, or its begin action would run too early. One
        // already shown is still sent back to its start.
        if (time < step.start - kTolerance && step.shownAt == kNotShown) continue;
        const double stepTime = std::clamp(time - step.start, 0.0, step.tween->Length());
        const double snapped = stepTime > step.tween->Length() - kTolerance ? step.tween->Length() : stepTime;
        // A finished step stays at its full length, so it is not sought again on later frames and
        // completes once per pass.
        if (std::exchange(step.shownAt, snapped) != snapped) step.tween->Seek(snapped);
    }
}

void TweenState::KillOwnedBy(ObjectId id) {
    if (owner == id) over = true;
    // Steps drop out of the running list, so they have to be reached through their sequence.
    for (const Step& step : steps) step.tween->KillOwnedBy(id);
}

void Tween::UpdateAll() {
    const Clocks& clocks = RunLocal<Clocks>();
    auto& running = RunLocal<Tweens>().running;
    // Callbacks may add tweens and so move the storage of the list, hence the index. The new ones
    // wait for a later frame.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        TweenState& tween = *running[i];
        if (tween.isStep || !tween.IsRunning() || tween.madeOnFrame == clocks.frame) continue;
        if (!clocks.Runs(*tween.owner.Find())) continue;
        try {
            tween.Seek(tween.realTime ? clocks.realNow - tween.madeAtRealTime : clocks.now - tween.madeAt);
        } catch (...) {
            Log::Exception(std::current_exception());
            tween.over = true;
        }
    }
    std::erase_if(running, [](const auto& tween) { return tween->isStep || !tween->IsRunning(); });
}

Tween::Tween(const Object& owner, float seconds, std::function<void(float)> apply, Action begin)
    : state_(std::make_shared<TweenState>()) {
    const Clocks& clocks = RunLocal<Clocks>();
    state_->owner = owner.Id();
    state_->seconds = std::max(seconds, 0.0f);
    state_->apply = std::move(apply);
    state_->begin = std::move(begin);
    state_->madeOnFrame = clocks.frame;
    state_->madeAt = clocks.now;
    state_->madeAtRealTime = clocks.realNow;
    RunLocal<Tweens>().running.push_back(state_);
}

Tween& Tween::Ease(EaseFunction ease) {
    if (state_) state_->ease = ease;
    return *this;
}

Tween& Tween::Ease(Curve curve) {
    if (state_) state_->curve = std::move(curve);
    return *this;
}

Tween& Tween::Delay(float seconds) {
    if (state_) state_->delay = seconds;
    return *this;
}

Tween& Tween::Loops(int count, LoopMode mode) {
    if (!state_) return *this;
    state_->loops = count == kForever ? kForever : std::max(count, 1);
    state_->mode = mode;
    return *this;
}

Tween& Tween::RealTime() {
    if (state_) state_->realTime = true;
    return *this;
}

Tween& Tween::OnComplete(const Object& owner, Action action) {
    if (state_ && action) state_->complete = Owned(owner, std::move(action));
    return *this;
}

bool Tween::IsRunning() const {
    return state_ && state_->IsRunning();
}

void Tween::Kill() {
    if (state_) state_->over = true;
}

void Tween::Finish() {
    // The completion may replace this very handle.
    const auto state = state_;
    if (!state) return;
    // A tween that loops forever does not count as ended in Seek, so it stops below without its
    // completion.
    state->Seek(state->Length());
    state->over = true;
}

Tween::Awaiter Tween::operator co_await() const {
    return Awaiter(*this);
}

Sequence::Sequence(const Object& owner) : Tween(owner, 0, {}) {}

Sequence& Sequence::Append(const Tween& tween) {
    // Append 1 s, append 2 s, then join 1 s: they start at 0, 1 and 1 s, and the sequence lasts 3
    // s.
    state_->lastAppendedAt = state_->seconds;
    return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    return Insert(static_cast<float>(state_->lastAppendedAt), tween);
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (!tween.state_) return *this;
    tween.state_->isStep = true;
    state_->steps.push_back({atSeconds, tween.state_});
    // The length of the step is taken now, so its delay and loops must be set before it is added.
    state_->seconds = std::max(state_->seconds, atSeconds + tween.state_->Length());
    return *this;
}

Sequence& Sequence::Pause(float seconds) {
    // A Join after the pause starts together with the pause, while an Append waits for its end.
    state_->lastAppendedAt = state_->seconds;
    state_->seconds += seconds;
    return *this;
}

Sequence& Sequence::Call(Action action) {
    Object* owner = state_->owner.Find();
    return owner ? Append(owner->After(0, std::move(action))) : *this;
}

Tween Object::After(float seconds, Action action) {
    // On its own, even a wait of 0 seconds ends on a later frame, as UpdateAll skips a tween on
    // the frame that made it.
    return Tween(*this, seconds, {}).OnComplete(*this, std::move(action));
}

Tween Object::AfterRealTime(float seconds, Action action) {
    return After(seconds, std::move(action)).RealTime();
}

void Object::KillTweens() {
    // This only marks the tweens. UpdateAll removes them after its loop, so a callback may call
    // this while the list is being walked.
    for (const auto& tween : RunLocal<Tweens>().running) tween->KillOwnedBy(id_);
}

}  // namespace frellow
