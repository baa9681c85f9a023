#pragma once

#include "engine/async/routine.h"
#include "engine/graphics/particles.h"

namespace frellow::Solitaire {

/// A rocket that climbs along its node's y axis and bursts, again and again for as long as it is shown.
class Firework final : public Component {
public:
    /// The scale that its node is meant to have: its own lengths are in these units.
    static constexpr float kScale = 300;

    /// It takes one of the `fireworkTemplates` at random.
    Firework();

private:
    void Build() override;
    void OnEnable() override { Start(Fly()); }
    Routine Fly();

    ParticleStyle bloomStyle_;
    Ref<Node> rocket_;
    Ref<Particles> bloom_;
    Ref<Particles> glitter_;
};

/// The burst of stars and confetti with which a shape appears and goes, in canvas units.
ParticleStyle ExplosionStyle();

}  // namespace frellow::Solitaire
