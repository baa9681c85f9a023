#pragma once

#include <vector>

#include "engine/async/routine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/image.h"
#include "engine/graphics/particles.h"
#include "solitaire/cards/move.h"
#include "solitaire/celebration/win_anim.h"
#include "solitaire/table_manager.h"

namespace frellow::Solitaire {

class RotateParent;

/// Celebrates a win with the cards, and then hands over to the win popup. It takes the table apart to do so.
class WinAnimationManager final : public TableManager<WinAnimationManager> {
public:
    void StartAnimation();

    /// Opens the win popup at once; what is already moving goes on beneath it. A tap anywhere calls this.
    void SkipAnimation();

    /// The celebration that StartAnimation chose.
    WinAnim Variant() const { return winAnim; }

    /// The cards are bouncing, or have bounced.
    bool isPlaying = false;

    /// The level screen, with a fade group, which makes way for the celebration.
    Ref<Node> mainCanvas;

private:
    /// The layers of the bouncing cards and of the floor, which is all that they meet.
    static constexpr int kBouncingLayer = 8;
    static constexpr int kFloorLayer = 10;

    // The stage (win_animation_manager_view.cpp)
    void Build() override;
    void BuildWinCanvas();
    void OnFirstFrame() override { FitStage(); }
    void FitStage();
    void LaunchFireworks();

    void TakeTheCards();
    void OnCompleteAnimation();

    Routine BounceCards();
    void PrepareToBounce(Card& card);
    void Launch(Card& card, int order);

    Routine GatherOnRing();
    void SendToRing();
    Routine ShowShape(Vec3 position);
    void FlyPlane();

    Ref<Node> winCanvas;

    /// The middle of a canvas that is never hidden, for the fireworks, the shapes and the burst.
    Ref<Node> stage_;
    Ref<Particles> explodeParticle;
    Ref<RotateParent> rotateParent;
    Ref<Camera> planeCamera;

    // The trails: a camera draws the bouncing cards into a texture that it never clears.
    Ref<Camera> dontClearCam;
    Ref<Node> renderTextureCanvas;
    Ref<Image> rawImage;
    Ref<Node> border;

    WinAnim winAnim = WinAnim::Default;
    RoutineHandle routine_;
    CardSet cards;
    Ref<Node> winObject;
    std::vector<Ref<Node>> createdFirework;
    bool isWon = false;
};

}  // namespace frellow::Solitaire
