/*
 * Moves and draws short-lived sprites. Play resets the counters and gives off the burst; each
 * OnFrame then moves and ages the particles, removes those that ended, emits new ones and last of
 * all sends the signals. Draw changes nothing: it works out size, fade and the pull of the
 * attractor from each particle's age.
 */
#include "engine/graphics/particles.h"

#include <cmath>
#include <utility>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/screen.h"

namespace frellow {
namespace {

float Pick(Between range) {
    return Lerp(range.min, range.max, CosmeticRandom().Value());
}

std::size_t PickIndex(std::size_t count) {
    return CosmeticRandom().Range(0, static_cast<int>(count));
}

}  // namespace

// Particles still in the air from an earlier Play stay, and hold back `finished` until they end
// too.
void Particles::Play() {
    playing_ = true;
    emitting_ = style.rate > 0;
    anyEnded_ = false;
    elapsed_ = 0;
    owed_ = 0;
    Emit(style.burst);
}

void Particles::Stop() {
    // `playing_` stays set, so OnFrame goes on and still sends `finished` after the last particle.
    // Clear resets it, and so ends without that signal.
    emitting_ = false;
}

void Particles::Clear() {
    particles_.clear();
    playing_ = false;
    emitting_ = false;
}

bool Particles::IsPlaying() const {
    return playing_;
}

void Particles::OnEnable() {
    if (style.playsOnEnable && !playing_) Play();
}

void Particles::OnFrame() {
    if (!playing_) return;
    const float seconds = style.realTime ? Time::RealDelta() : Time::Delta();
    // A power of the time makes the loss independent of the frame rate. With a drag of 0.75, half
    // a second keeps 0.5 of the speed and two halves keep 0.25, as one whole second does.
    const float speedKept = std::pow(1 - Clamp01(style.drag), seconds);
    for (Particle& particle : particles_) {
        particle.velocity = (particle.velocity + style.gravity * seconds) * speedKept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    const auto ended = std::erase_if(particles_, [](const Particle& each) { return each.age >= each.lifetime; });
    // New particles come after the ageing, so they are first drawn at age 0 and at their
    // birthplace.
    if (emitting_) EmitOverTime(seconds);

    if (ended > 0 && !std::exchange(anyEnded_, true)) firstParticleEnded.Emit();
    // `playing_` is tested again because a listener of the signal above may have called Clear. It
    // is reset before `finished` goes out, so that a listener can call Play again.
    if (playing_ && !emitting_ && particles_.empty() && IsRunning()) {
        playing_ = false;
        finished.Emit();
    }
}

void Particles::EmitOverTime(float seconds) {
    // A rate of 10 over 0.25 seconds owes 2.5: two are given off now and 0.5 waits for the next
    // frame. Without looping, the last frame counts only up to the duration.
    owed_ += style.rate * (style.loops ? seconds : std::min(seconds, style.duration - elapsed_));
    const int count = static_cast<int>(owed_);
    owed_ -= static_cast<float>(count);
    Emit(count);
    elapsed_ += seconds;
    emitting_ = style.loops || elapsed_ < style.duration;
}

void Particles::Emit(int count) {
    constexpr Between kAcross{-0.5f, 0.5f};
    for (int i = 0; i < count; ++i) {
        const Vec2 heading = Heading(Pick(style.direction));
        particles_.push_back({.position = style.area * Vec2{Pick(kAcross), Pick(kAcross)},
                              .velocity = heading * Pick(style.speed),
                              .angle = Pick(style.angle),
                              .spin = Pick(style.spin),
                              .size = Pick(style.size),
                              .lifetime = Pick(style.lifetime),
                              .sprite = PickIndex(style.sprites.size()),
                              .color = style.colors.empty() ? kWhite : style.colors[PickIndex(style.colors.size())]});
    }
}

void Particles::Draw(Painter& painter) const {
    if (particles_.empty()) return;
    const Sprite plain;
    const Vec2 goal = attractor ? Screen::ToLocalOf(GetNode(), Screen::PositionOf(*attractor)) : Vec2();
    for (const Particle& particle : particles_) {
        const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
        // The cube keeps the pull weak at first: an eighth of the way at half its life, all of it
        // at the end.
        const Vec2 position = attractor ? Lerp(particle.position, goal, life * life * life) : particle.position;
        const float width = particle.size * Lerp(1.0f, style.endScale, life);
        // With a fadeOut of 0.3, a particle at 0.85 of its life has an alpha of 0.5.
        const float alpha = style.fadeOut > 0 ? Clamp01((1 - life) / style.fadeOut) : 1;
        // The style can change while particles live, so an index past the end of the list falls
        // back to a plain patch.
        const Sprite& sprite = particle.sprite < style.sprites.size() ? style.sprites[particle.sprite] : plain;
        const Vec2 shape(1, sprite ? sprite.size.y / sprite.size.x : 1);
        painter.Transformed(Affine::From({position, 0}, {0, 0, particle.angle}, Vec3(width)))
            .Picture(sprite, Rect::Around({}, shape), particle.color * color * kWhite.WithAlpha(alpha));
    }
}

}  // namespace frellow
