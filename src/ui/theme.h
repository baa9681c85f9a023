#pragma once

#include "engine/core/math.h"
#include "engine/graphics/label.h"

namespace frellow {

/// The sort orders of the game's canvases, back to front.
namespace CanvasOrder {

/// Behind the cards.
inline constexpr int kBackground = -100;
inline constexpr int kHud = 100;

/// The popups that belong to the card table's scene.
inline constexpr int kTablePopups = 200;
inline constexpr int kLoadingScreen = 500;

/// The registry: the home screen and the popups over it.
inline constexpr int kPopups = 1000;

/// Popups outside the registry that show over the home screen.
inline constexpr int kPrompts = 1100;
inline constexpr int kOverlay = 2000;
inline constexpr int kOffers = 30000;
inline constexpr int kMessages = 30100;
inline constexpr int kNoInternet = 30200;
inline constexpr int kDebug = 30250;
inline constexpr int kToast = 30300;

/// What stands in for the phone's own screens, such as ads, lies at this order and above.
inline constexpr int kSandbox = 31000;

}  // namespace CanvasOrder

/// The colours of the interface, which match those of the art.
namespace Palette {

// On cream.
inline constexpr Color kInk = Color::Hex(0x6b4416);
inline constexpr Color kSoftInk = Color::Hex(0x7d5a26);
inline constexpr Color kGreenInk = Color::Hex(0x1b7334);
inline constexpr Color kRedInk = Color::Hex(0xb3182f);
inline constexpr Color kCream = Color::Hex(0xfff6e3);
inline constexpr Color kSand = Color::Hex(0xf5e4bd);

// On dark ground.
inline constexpr Color kGold = Color::Hex(0xffc93c);
inline constexpr Color kPaleGold = Color::Hex(0xffd86b);

/// Behind a popup, behind light text on the table, and between scenes.
inline constexpr Color kBackdrop = Color::Hex(0x03140c, 0.85f);
inline constexpr Color kShade = Color::Hex(0x04180f, 0.62f);
inline constexpr Color kNight = Color::Hex(0x0a2a1a);

// The darkest shade of each glossy colour, which outlines the text on it.
inline constexpr Color kGreenRim = Color::Hex(0x1b7334);
inline constexpr Color kBlueRim = Color::Hex(0x14549b);
inline constexpr Color kPurpleRim = Color::Hex(0x532799);
inline constexpr Color kRedRim = Color::Hex(0x8f1226);
inline constexpr Color kGoldRim = Color::Hex(0x8f5200);
inline constexpr Color kGreyRim = Color::Hex(0x4a5763);

}  // namespace Palette

/// The styles of the game's texts. Vary them with Sized, Colored, Aligned and Wrapped.
namespace Styles {

/// Heavy lettering with a rim, which reads on any ground.
constexpr TextStyle Outlined(float size, Color rim = Palette::kNight, Color fill = kWhite) {
    return {.size = size,
            .color = fill,
            .weight = FontWeight::Black,
            .outline = size * 0.08f,
            .outlineColor = rim,
            .shadow = size * 0.04f};
}

// On cream.
inline constexpr TextStyle kHeading{.size = 52, .color = Palette::kInk, .weight = FontWeight::Black};
inline constexpr TextStyle kBody{.size = 44, .color = Palette::kInk, .wraps = true, .lineSpacing = 1.08f};
inline constexpr TextStyle kRowTitle{.size = 42, .color = Palette::kInk, .align = Anchor::kLeft};
inline constexpr TextStyle kRowValue = kHeading.Sized(44).Aligned(Anchor::kRight);
inline constexpr TextStyle kDetail{.size = 36, .color = Palette::kSoftInk, .weight = FontWeight::Medium};
inline constexpr TextStyle kLink{.size = 38, .color = Palette::kSoftInk};

// On dark ground.
inline constexpr TextStyle kLightHeading = kHeading.Colored(Palette::kPaleGold);
inline constexpr TextStyle kLightBody = kBody.Colored(kWhite);
inline constexpr TextStyle kCounter{.size = 42, .weight = FontWeight::Black};

// On any ground.
inline constexpr TextStyle kTitle = Outlined(68, Palette::kRedRim);
inline constexpr TextStyle kCaption = Outlined(30);
inline constexpr TextStyle kAmount = Outlined(96, Palette::kGoldRim, Palette::kGold);

}  // namespace Styles

/// Sizes in canvas units.
namespace Metrics {

inline constexpr float kColumnWidth = 1080;
inline constexpr float kPanelWidth = 900;

/// The room inside a panel of the usual width.
inline constexpr float kContentWidth = 780;
inline constexpr float kGap = 28;

/// The side of a small control, such as a switch or a round icon.
inline constexpr float kTapSize = 120;

/// The least side of the area in which a control takes taps, which may be larger than its picture: 48 dp, on a phone
/// 360 dp wide that shows the whole width of the canvas.
inline constexpr float kLeastTapArea = 144;

inline constexpr Vec2 kButton{520, 140};

/// Two of these share a row of a panel.
inline constexpr Vec2 kHalfButton{(kContentWidth - kGap) / 2, 140};

}  // namespace Metrics

}  // namespace frellow
