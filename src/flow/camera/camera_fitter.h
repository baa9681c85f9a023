#pragma once

#include "engine/async/routine.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"

namespace frellow {

/// Centres the card area between the bars of the level screen, and widens the view of its node's camera until all of
/// it shows. The card area is that of the ScreenCaptureScript on the same node.
class CameraFitter final : public Component {
public:
    /// Fits again on the next frame. A change in the screen's size calls it.
    void CheckCam();
    float IncreaseScreenHeight(float additionalHeight) const;

    /// On a canvas: the edges of the room that the bars leave.
    Ref<Node> topInGameHolder;
    Ref<Node> bottomInGameHolder;
    /// What the view must be wider than, and by what share.
    Ref<Node> spriteRenderer;
    float startOffset = 0.05f;

private:
    /// Two heights in the world.
    struct Band {
        float bottom;
        float top;

        float Middle() const { return (bottom + top) / 2; }
    };

    void OnCreate() override;
    void OnFirstFrame() override { CheckCam(); }
    Routine Fit();
    void Centre();
    Band Room() const;
    Band CardArea() const;

    Ref<Camera> camera_;
    /// The size that the scene gave the camera. A fit only widens the view, so each starts from here.
    float sceneSize_ = 0;
};

}  // namespace frellow
