/*
 * Builds the celebration's scenery once, with the parts that must wait switched off, and fits it
 * to the table. Build sets up the shade and the skip button, the stage, the card ring, two extra
 * cameras and the floor. FitStage runs at the first frame and again from StartAnimation, and lines
 * up the ring, the floor and the trail camera with the table's camera. LaunchFireworks then adds
 * the rockets to the stage.
 */
#include "engine/graphics/screen.h"
#include "engine/physics/physics_2d.h"
#include "engine/ui/canvas.h"
#include "solitaire/celebration/fireworks.h"
#include "solitaire/celebration/win_animation_manager.h"
#include "solitaire/celebration/win_plane.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/motion/rotate_parent.h"
#include "solitaire/motion/timescale_controller.h"
#include "ui/kit/kit.h"

namespace frellow::Solitaire {
namespace {

// The shade lies under the cards; the trails, the stage and the skip button lie over them and under the win popup.
constexpr int kShadeOrder = CanvasOrder::kBackground + 2;
constexpr int kTrailOrder = CanvasOrder::kTablePopups - 4;
constexpr int kStageOrder = CanvasOrder::kTablePopups - 3;
constexpr int kSkipOrder = CanvasOrder::kTablePopups - 2;

/// A night sky, whatever the table top.
constexpr Color kShade = Color::Hex(0x101a56, 0.8f);
constexpr Color kMoonlight = Color::Hex(0x8fb8ff);

constexpr float kRingRadius = 400;
constexpr float kRingSpeed = 110;
constexpr Vec2 kFloorSize{100'000, 400};

constexpr int kFireworkCount = 5;
constexpr int kFireworkSpread = 400;
constexpr int kFireworkTilt = 10;
constexpr float kFireworkStartY = -1500;

// The camera starts switched off and sees a single layer, so it draws nothing but its own part of
// the show.
Camera& AddCamera(Node& parent, std::string name, int layer) {
    Camera& camera = parent.AddChild(std::move(name)).SetActive(false).Add<Camera>();
    camera.layerMask = 1u << layer;
    camera.depth = 1;
    return camera;
}

}  // namespace

void WinAnimationManager::Build() {
    Node& node = GetNode();
    node.Spawn<TimescaleController>("Physics stepper");
    BuildWinCanvas();
    stage_ = node.Spawn<Canvas>("Stage", kStageOrder).GetNode().AddChild("Middle");
    explodeParticle = stage_->Spawn<Particles>("Explosion", ExplosionStyle());

    rotateParent = node.Spawn<RotateParent>("Ring");
    rotateParent->radius = kRingRadius;
    rotateParent->rotateSelf->speed = kRingSpeed;
    // Create runs while the list holds kDeckSize blank entries. They are cleared afterwards
    // because SendToRing appends the real chasers, which would otherwise come after the blanks.
    rotateParent->chaseTargets.resize(kDeckSize);
    rotateParent->Create();
    rotateParent->chaseTargets.clear();

    planeCamera = AddCamera(node, "Plane camera", WinPlane::kLayer);
    dontClearCam = AddCamera(node, "Trail camera", kBouncingLayer);
    dontClearCam->clearsTarget = false;
    renderTextureCanvas = node.AddChild("Trails").SetActive(false).Add<Canvas>(kTrailOrder).GetNode();
    rawImage = renderTextureCanvas->AddChild("Picture").Stretch().Add<Image>();
    rawImage->mode = Image::Mode::Cover;

    // With the pivot at its top, the node's position is the surface on which the cards land.
    border = node.AddChild("Floor").SetLayer(kFloorLayer).SetSize(kFloorSize).SetPivot(Anchor::kTop).SetActive(false);
    border->Add<Collider2D>().layerMask = 1u << kBouncingLayer;
}

void WinAnimationManager::BuildWinCanvas() {
    winCanvas = GetNode().AddChild("Celebration").SetActive(false);

    Node& shade = winCanvas->Spawn<Canvas>("Shade", kShadeOrder).GetNode();
    shade.Add<FadeGroup>().alpha = 0;
    Kit::AddBackdrop(shade, kShade);
    Kit::AddSunRays(shade, 3200, kMoonlight.WithAlpha(0.16f));
    shade.AddChild("Glow").SetSize(Vec2(1700)).Add<Image>("ui/glow", kMoonlight.WithAlpha(0.35f));

    Node& controls = winCanvas->Spawn<Canvas>("Controls", kSkipOrder).GetNode();
    Button& skip = Kit::AddBackdrop(controls, kClear).GetNode().SetName("Skip").Add<Button>();
    skip.showsPress = false;
    skip.clicked.Connect(*this, &WinAnimationManager::SkipAnimation);

    Node& plate = controls.AddChild("Skip notice").Place({0, 130}, {440, 84}, Anchor::kBottom);
    plate.Add<Image>("ui/rounded_32", kShade.WithAlpha(0.92f));
    Kit::AddLabel(plate, "Text", "tap_to_skip", Styles::kCounter.Sized(38), {390, 70});
}

/// The level screen may have moved the table's camera, and widened its view.
void WinAnimationManager::FitStage() {
    Camera& table = *GameManager::Instance()->mainCamera;
    // Clearing a bit that is already clear changes nothing, so this may run more than once.
    table.layerMask &= ~planeCamera->layerMask;

    const Vec3 middle(Vec2(table.GetNode().Position()), 0);
    rotateParent->GetNode().SetPosition(middle);
    // The orthographic size is half the height of the view, so this is the lower edge: a camera at
    // y 0 with size 10 puts the floor at -10.
    border->SetPosition(middle - Vec3(0, table.orthographicSize, 0));
    // Place and size must equal those of the table's camera, or the cards would jump when the
    // trails take over.
    dontClearCam->GetNode().SetPosition(table.GetNode().Position());
    dontClearCam->orthographicSize = table.orthographicSize;
}

void WinAnimationManager::LaunchFireworks() {
    RandomSource& random = CosmeticRandom();
    for (int count = 0; count < kFireworkCount; ++count) {
        // Index 0 puts the rockets before the burst among the stage's children, so they are drawn
        // behind it and the shapes.
        Node& firework = stage_->AddChild("Firework").SetSiblingIndex(0).SetScale(Firework::kScale);
        firework.SetOffset({random.Range(-kFireworkSpread, kFireworkSpread), kFireworkStartY});
        firework.SetAngle(static_cast<float>(random.Range(-kFireworkTilt, kFireworkTilt))).Add<Firework>();
        // Kept because the stage itself stays active, so OnCompleteAnimation has to hide the
        // rockets one by one.
        createdFirework.emplace_back(firework);
    }
}

}  // namespace frellow::Solitaire
