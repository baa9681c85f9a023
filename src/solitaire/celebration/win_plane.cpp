/*
 * Prepares the whole flight as one clip and plays it when triggered. Build scales a scene from
 * canvas units to the camera's, then gives the clouds, the towed cards, the plane and the coin
 * drops their tracks or events. The cards and the plane share a single Course, on which each card
 * keeps a fixed lag. At the clip's end EventAnimation passes the news on to the action registered
 * with WinPlane.
 */
#include "solitaire/celebration/win_plane.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/random.h"
#include "engine/graphics/image.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/screen.h"
#include "engine/ui/canvas.h"
#include "solitaire/celebration/card_patch.h"

namespace frellow::Solitaire {
namespace {

// In canvas units, which the scene's node scales to the camera's.
constexpr float kLoopRadius = 310;
constexpr float kPlaneScale = 0.72f;
constexpr float kTowLength = 270;
constexpr float kCardGap = 96;
constexpr int kTowedCards = 12;
constexpr float kTrainLength = kTowLength + kCardGap * kTowedCards;
constexpr float kSpeed = 1150;

/// The course: in from the left along the foot of a loop, round it, and out to the right, climbing all the way.
struct Course {
    static constexpr float kLoopLength = 2 * std::numbers::pi_v<float> * kLoopRadius;
    static constexpr float kClimb = 0.22f;

    // The clamp holds the looped part at 0 on the way in and at a full circle on the way out. A
    // quarter of the way round, 487 units past the approach, the heading is 0 and the point is
    // (310, 0). The climb grows with x times |x|, which is flat at x = 0, so it meets the foot of
    // the loop without a kink.
    Vec2 At(float distance) const {
        const float looped = std::clamp(distance - approach, 0.0f, kLoopLength);
        const float x = distance - approach - looped;
        return Heading(360 * looped / kLoopLength - 90) * kLoopRadius + Vec2(x, kClimb * x * std::abs(x) / approach);
    }

    void Place(Node& node, float distance) const {
        // The angle is that of the line from one unit behind to one unit ahead.
        node.SetOffset(At(distance)).SetAngle(AngleOf(At(distance + 1) - At(distance - 1)));
    }

    // The train's 1422 units are added so that the last card, 1326 behind the plane, has also left
    // before the clip ends.
    float Length() const { return 2 * approach + kLoopLength + kTrainLength; }

    /// From out of sight to the loop.
    float approach;
};

void AddClouds(Node& scene, Clip& clip, float halfWidth, float seconds) {
    constexpr std::array kHeights{720.0f, -560.0f, 480.0f, -780.0f, 90.0f, -300.0f};
    constexpr float kFadeSeconds = 0.4f;

    RandomSource& random = CosmeticRandom();
    for (float side = 1; const float height : kHeights) {
        const float scale = random.Range(0.8f, 1.4f);
        // The sides alternate. At scale 1 a cloud drifts 400 to the left, and the extra 200
        // centres that drift on its spot; larger clouds drift farther in the same time.
        const Vec3 start{(side = -side) * random.Range(0.3f, 0.8f) * halfWidth + 200, height, 1};
        Image& cloud = scene.AddChild("Cloud").SetScale(scale).Add<Image>("table/cloud", kClear);
        clip.LocalPosition(cloud.GetNode(), {{0, start}, {seconds, start - Vec3(400 * scale, 0, 0)}})
            .Value(cloud, {{0, 0}, {kFadeSeconds, 1}, {seconds - kFadeSeconds, 1}, {seconds, 0}},
                   [&cloud](float alpha) { cloud.color = kWhite.WithAlpha(alpha); });
    }
}

Node& AddPlane(Node& scene) {
    constexpr Vec3 kHub{228, -10, -0.1f};
    constexpr Vec3 kEdgeOn{1, 0.15f, 1};

    Node& plane = scene.Spawn<Image>("Plane", "table/plane").GetNode().SetScale(kPlaneScale);
    Node& propeller = plane.Spawn<Image>("Propeller", "table/propeller").GetNode().SetLocalPosition(kHub);
    TweenScale(propeller, kEdgeOn, 0.05f).Loops(kForever, LoopMode::Yoyo);
    plane.Get<Image>()->sortOrder = propeller.Get<Image>()->sortOrder = 1;
    return plane;
}

/// Each handful has an emitter of its own, so that it stays behind as the plane flies on.
void DropCoins(Node& scene, Vec2 position) {
    const ParticleStyle coins{.sprites = {Sprite::Named("table/travel_coin")},
                              .burst = 3,
                              .lifetime = {1.0f, 1.4f},
                              .speed = {80, 320},
                              .size = {52, 80},
                              .spin = {-200, 200},
                              .gravity = {0, -900}};
    scene.AddChild("Coins").SetLocalPosition({position, 0.5f}).Add<Particles>(coins).Play();
}

}  // namespace

void EventAnimation::CompleteAnimRegister(Action action) {
    if (action) completeAction = std::move(action);
}

void EventAnimation::AnimComplete() {
    // The action is taken out before it runs, so a second event does nothing, and the action
    // itself may register another.
    if (const Action action = std::exchange(completeAction, {})) action();
}

void WinPlane::CompleteAnimRegister(Action action) {
    if (action) completeAction = std::move(action);
}

void WinPlane::Build() {
    constexpr float kCoinSeconds = 0.14f;
    constexpr float kOutOfSight = 260;

    const Vec2 view = Screen::Size() / Canvas::PixelsPerUnit();
    // The camera's view is 24 units high, so a canvas 2400 high gets a scale of 0.01.
    Node& scene = GetNode().SetLayer(kLayer).AddChild("Scene").SetScale(2 * kViewSize / view.y);
    const Course course{view.x / 2 + kOutOfSight};
    const float seconds = course.Length() / kSpeed;

    Clip clip(seconds);
    AddClouds(scene, clip, view.x / 2, seconds);
    const auto follow = [&](Node& node, float lag) {
        course.Place(node, -lag);
        // The closure copies the course, because it runs after Build's local one is gone.
        clip.Value(node, {{0, -lag}, {seconds, course.Length() - lag}},
                   [&node, course](float distance) { course.Place(node, distance); });
    };
    for (int index = kTowedCards - 1; index >= 0; --index) {
        Node& link = scene.AddChild("Towed card");
        AddRandomCard(link, {}, 0, 0.72f);
        follow(link, kTowLength + kCardGap * static_cast<float>(index));
    }
    follow(AddPlane(scene), 0);
    // The drops stop about 1.24 seconds before the end, when the plane has finished its course and
    // only the towed cards are still leaving.
    for (float time = kCoinSeconds; time < seconds - kTrainLength / kSpeed; time += kCoinSeconds) {
        clip.Event(time, scene, [&scene, place = course.At(time * kSpeed)] { DropCoins(scene, place); });
    }

    eventAnimation = scene.Add<EventAnimation>();
    eventAnimation->CompleteAnimRegister(Owned(*this, [this] {
        // This is read when the flight ends, so an action registered after Build is found.
        if (completeAction) completeAction();
    }));
    clip.Event(seconds, *this, [this] { eventAnimation->AnimComplete(); });
    animator = scene.Add<Animator>();
    animator->AddClip(doAnimKey, std::move(clip));
}

}  // namespace frellow::Solitaire
