/*
 * Builds the six card shapes and the plane, and finds the builder and position for a given
 * celebration. A shape is a set of outlines, often a right half that is mirrored, which become
 * patches with cards along their borders, joined by pictures, jewels or fans. Movement goes on
 * child nodes, since the win manager scales the shape's own node. Parts added later cover earlier
 * ones, so the order of calls within a builder matters.
 */
#include "solitaire/celebration/win_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/graphics/image.h"
#include "engine/graphics/particles.h"
#include "solitaire/celebration/card_patch.h"
#include "solitaire/celebration/win_plane.h"
#include "solitaire/motion/rotate_parent.h"
#include "ui/theme.h"

namespace frellow::Solitaire {
namespace {

using Line = std::vector<Vec2>;

/// The colours of a patch, in its middle and at its edge.
struct Paint {
    Color middle;
    Color edge;
};

constexpr Paint kGold{Color::Hex(0xffe98a), Color::Hex(0xf0a012)};
constexpr Paint kRed{Color::Hex(0xff7d8c), Color::Hex(0xc9142f)};
constexpr Paint kBlue{Color::Hex(0x8fd6ff), Color::Hex(0x2273d0)};
constexpr Paint kGreen{Color::Hex(0x8fe89f), Color::Hex(0x27a046)};
constexpr Paint kWood{Color::Hex(0xd99a55), Color::Hex(0x8a5220)};

constexpr float kLargeCards = 0.52f;
constexpr float kSmallCards = 0.37f;

/// A smooth line through `point(0)` to `point(1)`.
template <class Point>
Line Trace(Point point) {
    constexpr int kSteps = 48;
    Line line;
    // Both ends are included, so 48 steps give 49 points.
    for (int step = 0; step <= kSteps; ++step) line.push_back(point(static_cast<float>(step) / kSteps));
    return line;
}

Line Arc(Vec2 middle, Vec2 radii, float fromDegrees, float toDegrees) {
    // Angles run counter-clockwise from the right, so a falling range, such as 0 to -90, goes
    // clockwise.
    return Trace([=](float t) { return middle + radii * Heading(Lerp(fromDegrees, toDegrees, t)); });
}

Line Flipped(Line line) {
    for (Vec2& point : line) point.x = -point.x;
    return line;
}

/// The whole outline of a figure whose right half is given from the top down.
Line Mirrored(Line half) {
    const Line left = Flipped(half);
    // The left half is walked from the bottom up, so the outline goes round in one direction.
    // Points on the axis are left out, or they would be doubled: the crown's four points gain
    // (-330, -210), (-420, 330) and (-150, 120), but not (0, 440) again, which makes seven.
    std::copy_if(left.rbegin(), left.rend(), std::back_inserter(half), [](Vec2 point) { return point.x < -1; });
    return half;
}

CardPatch& AddPatch(Node& parent, Vec2 position, Line corners, Paint paint) {
    return parent.AddChild("Patch").SetOffset(position).Add<CardPatch>(std::move(corners), paint.middle, paint.edge);
}

Node& AddPicture(Node& parent, std::string_view sprite, Vec2 position, float size, Color color = kWhite) {
    Image& picture = parent.AddChild("Picture").Place(position, Vec2(size)).Add<Image>(sprite, color);
    picture.mode = Image::Mode::Fit;
    return picture.GetNode();
}

void AddJewel(Node& parent, Vec2 position, float size, Paint paint) {
    AddPicture(parent, "ui/circle", position, size, Palette::kCream);
    AddPicture(parent, "ui/circle", position, size * 0.82f, paint.edge);
    AddPicture(parent, "ui/glow", position + Vec2(-0.1f, 0.12f) * size, size * 0.62f, paint.middle);
}

/// Three cards, held as a hand.
void AddFan(Node& parent, Vec2 position, float scale) {
    for (const float angle : {18.0f, 0.0f, -18.0f}) {
        // The cards lie on a circle whose top is `position`, as if held at its centre. At scale 1
        // the card at 18 degrees moves by about (-71, -11), and the middle one not at all.
        AddRandomCard(parent, position + (Heading(90 + angle) - Vec2(0, 1)) * 230.0f * scale, angle, scale);
    }
}

/// A node that rocks from side to side, so that the shape's own node is free to be scaled.
Node& AddRocking(Node& shape, float degrees) {
    // Starting at one extreme makes the swing even to both sides, with 2.2 seconds for there and
    // back.
    Node& body = shape.AddChild("Body").SetAngle(-degrees);
    TweenAngle(body, degrees, 1.1f).Ease(InOutSine).Loops(kForever, LoopMode::Yoyo);
    return body;
}

void BuildCrown(Node& shape) {
    Node& body = AddRocking(shape, 4);
    AddPatch(body, {0, 0}, Mirrored({{0, 440}, {150, 120}, {420, 330}, {330, -210}}), kGold).AddBorder(kLargeCards);
    AddPatch(body, {0, -290}, Mirrored({{340, 70}, {340, -70}}), kRed).AddBorder(kSmallCards);
    for (const Vec2 tip : {Vec2(-425, 345), Vec2(0, 460), Vec2(425, 345)}) AddJewel(body, tip, 120, kRed);
    AddJewel(body, {0, -20}, 170, kBlue);
    for (const float x : {-200.0f, 200.0f}) AddJewel(body, {x, -60}, 100, kGreen);
}

void BuildCup(Node& shape) {
    Node& body = AddRocking(shape, 3);
    // The arc runs clockwise from above to below. Its ends, at x of about 274 and 237, lie within
    // the bowl, which is added later and covers them.
    const Line handle = Arc({300, 220}, {150, 140}, 100, -115);
    LayCardsAlong(body, handle, kSmallCards);
    LayCardsAlong(body, Flipped(handle), kSmallCards);
    AddPatch(body, {0, -250}, Mirrored({{60, 140}, {60, -20}, {170, -100}}), kGold).AddBorder(kSmallCards);
    AddPatch(body, {0, -425}, Mirrored({{240, 70}, {240, -70}}), kWood).AddBorder(kSmallCards);
    AddPatch(body, {0, 200}, Mirrored(Arc({0, 240}, {310, 570}, 0, -90)), kGold).AddBorder(kLargeCards);
    AddPicture(body, "ui/star", {0, 210}, 270, kRed.edge);
}

void BuildHeart(Node& shape) {
    Node& body = shape.AddChild("Body");
    TweenScale(body, 1.07f, 0.38f).Ease(InOutSine).Loops(kForever, LoopMode::Yoyo);

    // Each half is a lobe, and a straight line from there to the tip.
    Line half = Arc({205, 150}, {225, 225}, 155, -42);
    // The arc starts at an x of about 1.08, just off the axis. Mirrored would keep its twin at
    // -1.08 and leave a tiny flat top, so the point is moved onto the axis.
    half.front().x = 0;
    half.emplace_back(0, -410);
    AddPatch(body, {}, Mirrored(half), kRed).AddBorder(kLargeCards);
    AddFan(body, {0, 10}, 1.15f);
}

void BuildRocket(Node& shape) {
    // The outer node holds the fixed tilt and the inner one rocks within it, so the rocket leans
    // between 21.5 and 26.5 degrees.
    Node& body = AddRocking(shape.AddChild("Course").SetAngle(-24), 2.5f);
    const ParticleStyle flame{.sprites = {Sprite::Named("ui/glow")},
                              .colors = {Palette::kGold, Palette::kPaleGold, Color::Hex(0xff7a2e)},
                              .rate = 110,
                              .loops = true,
                              .playsOnEnable = true,
                              .area = {130, 20},
                              .lifetime = {0.35f, 0.6f},
                              .speed = {550, 850},
                              .direction = {262, 278},
                              .size = {150, 240},
                              .endScale = 0.2f};
    body.AddChild("Flame").SetOffset({0, -330}).Add<Particles>(flame);

    const Line fin{{-70, 170}, {90, 10}, {110, -200}, {-90, -80}};
    AddPatch(body, {235, -210}, fin, kRed).AddBorder(kSmallCards);
    AddPatch(body, {-235, -210}, Flipped(fin), kRed).AddBorder(kSmallCards);

    const auto hull = [](float t) {
        // The nose is at (0, 560) and the tail at y -320. The half width reaches its full 200
        // where the sine's angle is 90 degrees, at t of about 0.6 and y of about 30, and then
        // narrows to 141.
        return Vec2(200 * std::sin(glm::radians(135 * std::pow(t, 0.8f))), 560 - 880 * t);
    };
    AddPatch(body, {}, Mirrored(Trace(hull)), kBlue).AddBorder(kLargeCards);
    AddJewel(body, {0, 120}, 190, kRed);
    AddPicture(body, "ui/star", {0, -130}, 130, Palette::kPaleGold);
}

void BuildStar(Node& shape) {
    constexpr int kCorners = 10;
    Line outline;
    for (int corner = 0; corner < kCorners; ++corner) {
        // Corners come every 36 degrees clockwise from the top, with radii of 490 and 240 by
        // turns: a tip at 90 degrees, a notch at 54.
        outline.push_back(Heading(90 - 360.0f * static_cast<float>(corner) / kCorners) *
                          (corner % 2 ? 240.0f : 490.0f));
    }
    Node& body = AddRocking(shape, 8);
    AddPatch(body, {}, outline, kGold).AddBorder(kLargeCards);
    AddFan(body, {0, 10}, 0.95f);
}

void BuildWindmill(Node& shape) {
    Node& tower =
        AddPatch(shape, {0, -230}, Mirrored({{100, 330}, {210, -330}}), kWood).AddBorder(kLargeCards).GetNode();
    AddPatch(tower, {0, -220}, Mirrored(Arc({0, -70}, {62, 170}, 90, 0)), {Palette::kInk, Palette::kInk});

    Node& sails = shape.AddChild("Sails").SetOffset({0, 130});
    sails.Add<RotateSelf>().speed = 80;
    for (float angle = 0; const Paint paint : {kRed, kGold, kBlue, kGreen}) {
        Node& arm = sails.AddChild("Arm").SetAngle(angle += 90);
        // The offset puts the blade on one side of its arm, from x 0 to 190, and starts it 50
        // units from the hub.
        AddPatch(arm, {60, 270}, {{-60, 160}, {130, 140}, {60, -110}, {-60, -220}}, paint).AddBorder(kSmallCards);
    }
    AddJewel(sails, {}, 130, kGold);
}

void BuildPlane(Node& plane) {
    plane.Add<WinPlane>();
}

constexpr std::array<WinAnimEntry, 7> winAnimEntries{{
    {WinAnim::Crown, BuildCrown, {0, -40, 0}},
    {WinAnim::Cup, BuildCup, {0, 30, 0}},
    {WinAnim::Heart, BuildHeart, {0, 10, 0}},
    {WinAnim::Rocket, BuildRocket, {-10, 20, 0}},
    {WinAnim::Star, BuildStar, {0, -20, 0}},
    {WinAnim::Windmill, BuildWindmill, {0, 0, 0}},
    {WinAnim::Plane, BuildPlane, {0, 0, 0}},
}};

}  // namespace

const WinAnimEntry& FindWinAnimEntry(WinAnim type) {
    const auto entry = std::ranges::find(winAnimEntries, type, &WinAnimEntry::type);
    // Default has no entry: the search then gives index 7, and at() throws instead of reading past
    // the end.
    return winAnimEntries.at(entry - winAnimEntries.begin());
}

}  // namespace frellow::Solitaire
