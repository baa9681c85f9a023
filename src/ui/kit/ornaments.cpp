/*
 * Builds icons, rewards, turning rays and spinners, and particle effects. Sizes inside the
 * composite parts are fractions of the one size passed in, so a part keeps its proportions at any
 * scale. AddTurning serves both rays and spinner, with RotateSelf doing the motion, and the reward
 * and hero parts are put together from AddIcon, AddSunRays and labels.
 */
#include "ui/kit/ornaments.h"

#include "engine/ui/layout.h"
#include "ui/common/rotate_self.h"
#include "ui/kit/frames.h"
#include "ui/kit/texts.h"

namespace frellow::Kit {
namespace {

// In degrees a second.
constexpr float kRaySpeed = 10;
// A full turn takes 360 / 300 = 1.2 seconds, against 36 seconds for the rays.
constexpr float kSpinnerSpeed = 300;

Image& AddTurning(Node& parent, std::string name, std::string_view sprite, float size, Color color, float speed) {
    auto& image = parent.AddChild(std::move(name)).SetSize(Vec2(size)).Add<Image>(sprite, color);
    image.GetNode().Add<Corvane::Common::RotateSelf>().speed = speed;
    return image;
}

}  // namespace

Image& AddIcon(Node& parent, std::string_view sprite, float size) {
    auto& icon = parent.AddChild("Icon").SetSize(Vec2(size)).Add<Image>();
    // An empty name leaves the image without a sprite, so a caller can create the icon first and
    // set its picture later.
    if (!sprite.empty()) icon.sprite = Sprite::Named(sprite);
    icon.mode = Image::Mode::Fit;
    return icon;
}

Image& AddHeroIcon(Node& parent, std::string_view sprite, float size) {
    // The room is smaller than the rays: an icon of 200 takes 240 in a layout, while its rays
    // spread to 360 and reach 60 past the room on all sides. They are added before the icon.
    Node& hero = AddSpace(parent, "Hero", Vec2(size * 1.2f));
    AddSunRays(hero, size * 1.8f, Palette::kGold.WithAlpha(0.6f));
    return AddIcon(hero, sprite, size);
}

Reward AddReward(Node& parent, std::string_view sprite, Phrase amount, float size) {
    Node& node = AddSpace(parent, "Reward", Vec2(size));
    Image& icon = AddIcon(node, sprite, size * 0.86f);
    // At a size of 100 the icon is 86 high; raised by 7, its top edge meets the node's top and the
    // space gained below goes to the amount.
    icon.GetNode().SetOffset({0, size * 0.07f});
    Label& label = AddLabel(node, "Amount", std::move(amount), Styles::Outlined(size * 0.27f, Palette::kInk));
    // At a size of 100 the label is 110 by 38 with its middle 14 above the bottom, so it overlaps
    // the icon's foot and hangs 5 below the node.
    label.GetNode().Place({0, size * 0.14f}, {size * 1.1f, size * 0.38f}, Anchor::kBottom);
    return {node, icon, label};
}

Reward AddPrize(Node& parent, std::string_view sprite, Phrase amount, float size) {
    // A row, unlike the fixed square of AddReward, so it widens with the amount's text. The icon
    // is created first and comes before the amount.
    Node& node = AddRow(parent, "Prize", size * 0.14f);
    Image& icon = AddIcon(node, sprite, size);
    const TextStyle style = Styles::Outlined(size * 0.76f, Palette::kGoldRim, Palette::kGold);
    return {node, icon, AddLabel(node, "Amount", std::move(amount), style)};
}

Image& AddSunRays(Node& parent, float size, Color color) {
    Image& rays = AddTurning(parent, "Rays", "ui/rays", size, color, kRaySpeed);
    // Lets the rays lie behind the contents of a row or column without taking a place in it.
    rays.GetNode().Add<LayoutElement>().ignoreLayout = true;
    return rays;
}

Image& AddSpinner(Node& parent, float size, Color color) {
    return AddTurning(parent, "Spinner", "ui/spinner", size, color, kSpinnerSpeed);
}

Particles& AddConfetti(Node& parent) {
    const ParticleStyle style{
        .sprites = {Sprite::Named("ui/confetti")},
        .colors = {Color::Hex(0xffc93c), Color::Hex(0xf04b5f), Color::Hex(0x4db3fa), Color::Hex(0x56d06e),
                   Color::Hex(0xa875f7)},
        .burst = 24,
        .rate = 30,
        .duration = 2,
        .realTime = true,
        .area = {Metrics::kColumnWidth, 80},
        .lifetime = {2.4f, 3.6f},
        .speed = {120, 520},
        .direction = {230, 310},
        .size = {22, 34},
        .spin = {-320, 320},
        .gravity = {0, -340},
        .drag = 0.5f,
    };
    // The node has no size of its own; the style's area sets where pieces appear. Its middle is 40
    // above the parent's top edge, half the area's height of 80, so pieces start above the edge
    // and fall in.
    return parent.AddChild("Confetti").Place({0, 40}, {}, Anchor::kTop).Add<Particles>(style);
}

Particles& AddCoinBurst(Node& parent, std::string_view sprite) {
    // Fields that aren't named here, such as gravity and direction, keep the defaults of
    // ParticleStyle.
    const ParticleStyle style{
        .sprites = {Sprite::Named(sprite)},
        .burst = 6,
        .rate = 40,
        .duration = 0.25f,
        .realTime = true,
        .area = {80, 80},
        .lifetime = {0.65f, 0.85f},
        .speed = {500, 1000},
        .size = {80, 104},
        .angle = {-20, 20},
        .drag = 0.9f,
        .endScale = 0.7f,
        .fadeOut = 0.08f,
    };
    return parent.Spawn<Particles>("CoinBurst", style);
}

}  // namespace frellow::Kit
