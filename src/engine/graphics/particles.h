#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/sprite.h"

namespace frellow {

/// A value drawn anew for each particle.
struct Between {
    float min = 0;
    float max = 0;
};

/// What an emitter gives off. Lengths are in its node's units, angles in degrees, times in seconds.
struct ParticleStyle {
    std::vector<Sprite> sprites;
    std::vector<Color> colors{kWhite};

    /// So many at once when it is played, and then `rate` a second for `duration`, or for ever when it loops.
    int burst = 0;
    float rate = 0;
    float duration = 0;
    bool loops = false;
    bool playsOnEnable = false;
    bool realTime = false;

    /// The size of the box in which they are born.
    Vec2 area{};
    Between lifetime{1, 1};
    Between speed{200, 400};
    Between direction{0, 360};

    /// The width; the height follows the sprite's shape.
    Between size{24, 24};
    Between angle{0, 360};
    Between spin{};
    Vec2 gravity{};

    /// The share of its speed that a particle loses in a second.
    float drag = 0;
    float endScale = 1;

    /// The share of its life over which it fades at the end.
    float fadeOut = 0.3f;
};

/// An emitter, on the table or on a canvas.
class Particles final : public Graphic {
public:
    explicit Particles(ParticleStyle particleStyle = {}) : style(std::move(particleStyle)) {}

    void Play();

    /// Emits no more; those in the air live on.
    void Stop();
    void Clear();
    bool IsPlaying() const;

    void Draw(Painter& painter) const override;

    ParticleStyle style;

    /// When set, each particle curves towards this node and reaches it at the end of its life.
    Ref<Node> attractor;

    /// Once for each Play: when its first particle ends, and when its last does.
    Signal<> firstParticleEnded;
    Signal<> finished;

private:
    struct Particle {
        Vec2 position{};
        Vec2 velocity{};
        float angle = 0;
        float spin = 0;
        float size = 0;
        float age = 0;
        float lifetime = 0;
        std::size_t sprite = 0;
        Color color;
    };

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { Clear(); }
    void Emit(int count);
    void EmitOverTime(float seconds);

    std::vector<Particle> particles_;
    float elapsed_ = 0;

    /// The fraction of a particle that the rate has earned and not yet given off.
    float owed_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    bool anyEnded_ = false;
};

}  // namespace frellow
