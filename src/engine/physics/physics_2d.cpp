/*
 * Runs the 2D physics by keeping one Box2D body for each node whose Body2D or Collider2D has been
 * enabled. Enabling either registers the node; disabling has no counterpart, as Step drops the
 * bodies whose node has neither running. Step then copies the nodes in, advances the world, copies
 * the moving bodies out and last raises the trigger signals. Box2D resolves the solid contacts,
 * while trigger overlaps are found here and compared from step to step.
 */
#include "engine/physics/physics_2d.h"

#include <utility>
#include <vector>

#include <box2d/box2d.h>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/log.h"
#include "engine/core/run_local.h"

namespace frellow {
namespace {

/// Box2D is tuned for things about a metre long.
constexpr float kUnitsPerMetre = 100;
// World units a second squared, not metres: ToMetres turns it into 0.0981 for Box2D.
constexpr float kGravity = 9.81f;
// In world units. It keeps a node without width or height from giving a shape with no area.
constexpr float kThinnestBox = 1;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 ToMetres(Vec2 units) {
    return {units.x / kUnitsPerMetre, units.y / kUnitsPerMetre};
}

Vec2 ToUnits(b2Vec2 metres) {
    return Vec2(metres.x, metres.y) * kUnitsPerMetre;
}

template <class T>
T* Running(const Node* node) {
    T* component = node ? node->Get<T>() : nullptr;
    return component && component->IsRunning() ? component : nullptr;
}

// Both sides must agree: with a on layer 3, b's mask needs bit 3 set, and a's mask the bit of b's
// layer.
bool Meet(const Collider2D& a, const Collider2D& b) {
    return (a.layerMask >> b.GetNode().Layer() & 1) && (b.layerMask >> a.GetNode().Layer() & 1);
}

}  // namespace

/// Mirrors the nodes that have a body or a collider in a Box2D world. The components stay the truth: they are copied
/// in before each step and out after it, so the game may change them at any time.
class Simulation2D : private b2ContactFilter {
public:
    Simulation2D() { world_.SetContactFilter(this); }

    void Track(Node& node);
    void Step(float seconds);

    Physics2D::Mode mode = Physics2D::Mode::Automatic;

private:
    struct Proxy {
        Ref<Node> node;
        b2Body* body = nullptr;
        Ref<Collider2D> collider;
        Rect box;
        // Where the node stood when last copied. The zeros here and in angle match a body made
        // from a default definition, so an unturned node at the origin needs no first move.
        Vec3 position{};
        float angle = 0;
    };

    struct Overlap {
        Ref<Collider2D> first;
        Ref<Collider2D> second;

        bool Is(const Overlap& other) const { return first == other.first && second == other.second; }
        void Report(Signal<Collider2D&> Collider2D::*signal) const;
    };

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    static void CopyIn(Proxy& proxy);
    static void CopyShape(Proxy& proxy);
    static void CopyOut(Proxy& proxy);
    std::vector<Overlap> FindOverlaps() const;
    void ReportOverlaps();

    b2World world_{ToMetres({0, -kGravity})};
    std::vector<Proxy> proxies_;
    std::vector<Overlap> overlaps_;
};

void Simulation2D::Track(Node& node) {
    // A Body2D and a Collider2D on one node share a single body.
    if (std::ranges::any_of(proxies_, [&](const Proxy& proxy) { return proxy.node == &node; })) return;
    b2BodyDef definition;
    // Box2D skips a sleeping body until something wakes it, so a resting one would miss a changed
    // gravityScale.
    definition.allowSleep = false;
    proxies_.push_back({.node = node, .body = world_.CreateBody(&definition)});
}

void Simulation2D::Step(float seconds) {
    std::erase_if(proxies_, [this](const Proxy& proxy) {
        if (Running<Body2D>(proxy.node) || Running<Collider2D>(proxy.node)) return false;
        world_.DestroyBody(proxy.body);
        return true;
    });
    // With no proxies left, the overlaps of the last step still need their exits reported.
    if (proxies_.empty() && overlaps_.empty()) return;

    for (Proxy& proxy : proxies_) CopyIn(proxy);
    world_.Step(seconds, kVelocityIterations, kPositionIterations);
    for (Proxy& proxy : proxies_) CopyOut(proxy);
    // Handlers run once the proxies are no longer being walked, as enabling a component in one may
    // add to proxies_.
    ReportOverlaps();
}

bool Simulation2D::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const auto colliderOf = [](b2Fixture* fixture) -> const Collider2D& {
        // CopyShape set this pointer, and it removes the fixture before the world steps once the
        // collider has stopped running.
        return *reinterpret_cast<const Collider2D*>(fixture->GetUserData().pointer);
    };
    return !a->IsSensor() && !b->IsSensor() && Meet(colliderOf(a), colliderOf(b));
}

void Simulation2D::CopyIn(Proxy& proxy) {
    const Node& node = *proxy.node;
    if (node.Position() != proxy.position || node.WorldAngle() != proxy.angle) {
        proxy.position = node.Position();
        proxy.angle = node.WorldAngle();
        proxy.body->SetTransform(ToMetres(proxy.position), glm::radians(proxy.angle));
    }
    CopyShape(proxy);

    Body2D* body = Running<Body2D>(&node);
    proxy.body->SetType(body ? b2_dynamicBody : b2_staticBody);
    if (!body) return;

    // SetType and SetFixedRotation recompute the mass from the fixtures when they change
    // something, and those have no density. So the unit mass goes in after them, and after
    // CopyShape, on every step.
    const b2MassData unitMass{.mass = 1, .center = {0, 0}, .I = 1};
    proxy.body->SetFixedRotation(body->freezeRotation);
    proxy.body->SetMassData(&unitMass);
    proxy.body->SetGravityScale(body->gravityScale);
    proxy.body->SetLinearVelocity(ToMetres(body->velocity_));
    // A force of 100 becomes 1 newton and so, on mass 1, speeds the node up by 100 units a second
    // squared. The exchange makes it act for one step only.
    proxy.body->ApplyForceToCenter(ToMetres(std::exchange(body->force_, {})), true);
    proxy.body->ApplyTorque(std::exchange(body->torque_, 0), true);
}

void Simulation2D::CopyShape(Proxy& proxy) {
    Collider2D* collider = Running<Collider2D>(proxy.node);
    const Vec2 scale = proxy.node->WorldScale();
    const Rect local = proxy.node->LocalRect();
    // A size of 50 by 0 at scale -2 by 1 gives a box of 100 by 1. The angle is left to the body's
    // transform.
    const Rect box = Rect::Around(local.Center() * scale, glm::max(glm::abs(local.Size() * scale), kThinnestBox));

    b2Fixture* fixture = proxy.body->GetFixtureList();
    if (fixture && (!collider || collider != proxy.collider || box != proxy.box)) {
        proxy.body->DestroyFixture(std::exchange(fixture, nullptr));
    }
    proxy.collider = collider;
    proxy.box = box;
    if (!collider) return;

    if (!fixture) {
        const b2Vec2 half = ToMetres(box.Size() / 2.0f);
        b2PolygonShape shape;
        shape.SetAsBox(half.x, half.y, ToMetres(box.Center()), 0);
        fixture = proxy.body->CreateFixture(&shape, 0);
        fixture->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(collider);
    }
    fixture->SetSensor(collider->isTrigger);
    fixture->SetFriction(collider->friction);
    fixture->SetRestitution(collider->bounciness);
}

void Simulation2D::CopyOut(Proxy& proxy) {
    Body2D* body = Running<Body2D>(proxy.node);
    if (!body) return;
    body->velocity_ = ToUnits(proxy.body->GetLinearVelocity());
    body->angularVelocity_ = glm::degrees(proxy.body->GetAngularVelocity());

    Node& node = *proxy.node;
    node.SetPosition({ToUnits(proxy.body->GetPosition()), proxy.position.z});
    if (!body->freezeRotation) node.SetWorldAngle(glm::degrees(proxy.body->GetAngle()));
    // Read back from the node, so that rounding in its setters does not look like a move by the
    // game in the next CopyIn.
    proxy.position = node.Position();
    proxy.angle = node.WorldAngle();
}

// Box2D's own sensors miss pairs in which neither side is dynamic, so triggers are tested here.
std::vector<Simulation2D::Overlap> Simulation2D::FindOverlaps() const {
    std::vector<Overlap> overlaps;
    for (auto a = proxies_.begin(); a != proxies_.end(); ++a) {
        // Starting after a meets each pair once, the earlier proxy first. Erasing keeps the order
        // of proxies_, so a lasting overlap compares equal in the next step.
        for (auto b = a + 1; a->collider && b != proxies_.end(); ++b) {
            if (!b->collider || !(a->collider->isTrigger || b->collider->isTrigger)) continue;
            const bool touches =
                b2TestOverlap(a->body->GetFixtureList()->GetShape(), 0, b->body->GetFixtureList()->GetShape(), 0,
                              a->body->GetTransform(), b->body->GetTransform());
            if (touches && Meet(*a->collider, *b->collider)) overlaps.push_back({a->collider, b->collider});
        }
    }
    return overlaps;
}

void Simulation2D::ReportOverlaps() {
    const std::vector<Overlap> before = std::exchange(overlaps_, FindOverlaps());
    const auto isAmong = [](const Overlap& overlap, const std::vector<Overlap>& overlaps) {
        return std::ranges::any_of(overlaps, [&](const Overlap& other) { return overlap.Is(other); });
    };
    for (const Overlap& overlap : before) {
        if (!isAmong(overlap, overlaps_)) overlap.Report(&Collider2D::exited);
    }
    for (const Overlap& overlap : overlaps_) {
        // A new overlap raises both entered and stayed in its first step.
        if (!isAmong(overlap, before)) overlap.Report(&Collider2D::entered);
        overlap.Report(&Collider2D::stayed);
    }
}

void Simulation2D::Overlap::Report(Signal<Collider2D&> Collider2D::*signal) const {
    if (first && second) Guarded([&] { ((*first).*signal).Emit(*second); });
    // Tested again, as a handler of the first signal may have destroyed either collider.
    if (first && second) Guarded([&] { ((*second).*signal).Emit(*first); });
}

void Body2D::OnEnable() {
    RunLocal<Simulation2D>().Track(GetNode());
}

void Collider2D::OnEnable() {
    RunLocal<Simulation2D>().Track(GetNode());
}

namespace Physics2D {

Mode GetMode() {
    return RunLocal<Simulation2D>().mode;
}

void SetMode(Mode mode) {
    RunLocal<Simulation2D>().mode = mode;
}

void Simulate(float seconds) {
    RunLocal<Simulation2D>().Step(seconds);
}

}  // namespace Physics2D
}  // namespace frellow
