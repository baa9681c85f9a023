/*
 * Spawns short-lived nodes for the table's effects and lets each remove itself when its time is
 * up, so callers have nothing to clean up. The coin swells, rests and then flies to the counter
 * while taking on the counter's size. The Ace burst is a particle node that lives for one second.
 */
#include "solitaire/animations/effect_manager.h"

#include "engine/graphics/image.h"
#include "engine/graphics/screen.h"
#include "foundation/audio/sound_controller.h"
#include "solitaire/host.h"

namespace frellow::Solitaire {
namespace {

constexpr float kCoinSwell = 1.2f;
constexpr float kSwellSeconds = 0.3f;
constexpr float kHoldSeconds = 0.3f;
constexpr float kFlightSeconds = 0.5f;

constexpr float kAceEffectSeconds = 1;
constexpr float kAceEffectDepth = -150;

}  // namespace

void EffectManager::DoAnimClaimTravelCoin(const Node& from, Vec2 size) {
    Node& coin = contain->Spawn<Image>("Travel coin", "table/travel_coin").GetNode().SetSize(size);
    coin.SetPosition(Screen::ToWorldOf(coin, Screen::PositionOf(from)));
    Sequence(coin)
        .Append(TweenSize(coin, size * kCoinSwell, kSwellSeconds).Ease(OutBack))
        .Pause(kHoldSeconds)
        .Append(TweenPosition(coin, travelCoinTarget->Position(), kFlightSeconds).Ease(InQuad))
        .Join(TweenSize(coin, travelCoinTarget->Size(), kFlightSeconds).Ease(InQuad))
        .Call([&coin] { coin.Destroy(); });

    // Timed apart from the coin's sequence: 0.3 + 0.3 + 0.5 = 1.1 seconds, the moment when the
    // coin reaches the counter.
    AfterRealTime(kSwellSeconds + kHoldSeconds + kFlightSeconds,
                  [] { SoundController::Instance()->Play(SoundEnum::CLAIM_COIN); });
}

void EffectManager::PlayAceEffect(AceCardType set, Vec3 position) {
    const std::optional<ParticleStyle> style = Use<TableHost>().AceEffect(set);
    if (!style) return;
    // Keeps only x and y of the given position; the depth is fixed for every burst.
    Node& effect = GetNode().AddChild("Ace effect").SetPosition({Vec2(position), kAceEffectDepth});
    effect.Add<Particles>(*style).Play();
    effect.After(kAceEffectSeconds, [&effect] { effect.Destroy(); });
}

}  // namespace frellow::Solitaire
