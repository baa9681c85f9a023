/*
 * Runs one firework that climbs, bursts and rests in an endless loop, and supplies a separate
 * style for an explosion. The constructor picks a random kind and turns it into a particle style;
 * Build makes the rocket, the bloom and the glitter from that style, and Fly then moves and plays
 * them.
 */
#include "solitaire/celebration/fireworks.h"

#include <array>

#include "engine/core/random.h"
#include "engine/graphics/image.h"
#include "foundation/audio/sound_controller.h"
#include "ui/theme.h"

namespace frellow::Solitaire {
namespace {

constexpr Color kRose = Color::Hex(0xff6b8b);
constexpr Color kSky = Color::Hex(0x6cc8ff);
constexpr Color kMint = Color::Hex(0x7df09a);
constexpr Color kLilac = Color::Hex(0xc79bff);

constexpr float kClimbSeconds = 0.9f;
constexpr Between kHeight{6.3f, 7.7f};
constexpr Between kRestSeconds{0.9f, 2.0f};
constexpr float kLatestStartSeconds = 1.2f;

/// How one kind of firework blooms.
struct FireworkTemplate {
    Color first;
    Color second;

    /// A narrow range makes a ring, a wide one a ball.
    Between speed;
    float gravity;
};

// The constructor draws from the whole table, so a further row needs only a larger array size
// here.
constexpr std::array<FireworkTemplate, 4> fireworkTemplates{{
    {Palette::kGold, Palette::kPaleGold, {0.4f, 2.4f}, -0.9f},
    {kRose, Palette::kPaleGold, {1.9f, 2.2f}, -0.3f},
    {kSky, kLilac, {0.6f, 2.5f}, -0.4f},
    {kMint, kWhite, {1.6f, 1.9f}, -0.3f},
}};

float Pick(Between range) {
    return CosmeticRandom().Range(range.min, range.max);
}

}  // namespace

Firework::Firework() {
    const FireworkTemplate& kind =
        fireworkTemplates[CosmeticRandom().Range(0, static_cast<int>(fireworkTemplates.size()))];
    bloomStyle_ = {.sprites = {Sprite::Named("table/spark")},
                   .colors = {kind.first, kind.first, kind.second},
                   .burst = 110,
                   .lifetime = {1.1f, 1.6f},
                   .speed = kind.speed,
                   .size = {0.11f, 0.2f},
                   .gravity = {0, kind.gravity},
                   .drag = 0.88f,
                   .endScale = 0.35f,
                   .fadeOut = 0.45f};
}

void Firework::Build() {
    // With its pivot at the top, the rocket's position is its tip and the trail hangs below. It
    // stays hidden until Fly launches it.
    rocket_ = GetNode().AddChild("Rocket").SetSize({0.09f, 0.6f}).SetPivot(Anchor::kTop).SetActive(false);
    rocket_->Add<Image>("table/spark_trail", bloomStyle_.colors.back());
    bloom_ = GetNode().Spawn<Particles>("Bloom", bloomStyle_);

    // The glitter copies the finished bloom style, so whatever is not changed below, such as
    // lifetime and gravity, stays the same for both.
    ParticleStyle glitter = bloomStyle_;
    glitter.sprites = {Sprite::Named("ui/sparkle")};
    glitter.colors = {kWhite, bloomStyle_.colors.front()};
    glitter.burst = 22;
    // From zero speed the glitter also fills the inside of a ring: a bloom of 1.9 to 2.2 gets
    // glitter of 0 to 2.2.
    glitter.speed.min = 0;
    glitter.spin = {-240, 240};
    // As a child of the bloom, the glitter moves with it to the top.
    glitter_ = bloom_->GetNode().Spawn<Particles>("Glitter", glitter);
}

Routine Firework::Fly() {
    // A random delay of up to 1.2 seconds keeps several fireworks from starting in step.
    co_await Seconds(CosmeticRandom().Range(0.0f, kLatestStartSeconds));
    for (bool isFirst = true;; isFirst = false) {
        const Vec3 top{0, Pick(kHeight), 0};
        // The rocket is put back at the origin for each climb, since the last one left it at the
        // top.
        co_await TweenLocalPosition(rocket_->SetActive(true).SetLocalPosition({}), top, kClimbSeconds);
        rocket_->SetActive(false);
        bloom_->GetNode().SetLocalPosition(top);
        bloom_->Play();
        glitter_->Play();

        // Half a minute of bangs would wear.
        if (isFirst) SoundController::Instance()->Play(AudioClip::Named("firework"));
        // Climb and rest add up to at least 0.9 + 0.9 = 1.8 seconds. That exceeds the longest
        // spark lifetime of 1.6, so the bloom is moved only after its old sparks have ended.
        co_await Seconds(Pick(kRestSeconds));
    }
}

ParticleStyle ExplosionStyle() {
    // Speeds and sizes here are hundreds of times those of a firework, so this style needs a space
    // with much smaller units.
    return {.sprites = {Sprite::Named("ui/star"), Sprite::Named("ui/sparkle"), Sprite::Named("ui/confetti")},
            .colors = {Palette::kGold, Palette::kPaleGold, kRose, kSky, kMint, kLilac},
            .burst = 140,
            .lifetime = {0.9f, 1.6f},
            .speed = {400, 2200},
            .size = {24, 60},
            .spin = {-360, 360},
            .gravity = {0, -500},
            .drag = 0.92f,
            .endScale = 0.5f};
}

}  // namespace frellow::Solitaire
