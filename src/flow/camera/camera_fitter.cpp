/*
 * Fits the camera in steps that build on each other: the scene's size, a preset if one matches,
 * the height for the cards, then the width. Room is measured through the camera, so it changes
 * with each move or resize.
 */
#include "flow/camera/camera_fitter.h"

#include "engine/async/waits.h"
#include "engine/graphics/screen.h"
#include "flow/camera/camera_manager.h"
#include "flow/camera/screen_capture_script.h"

namespace frellow {

void CameraFitter::OnCreate() {
    camera_ = GetNode().Get<Camera>();
    sceneSize_ = camera_->orthographicSize;
    Screen::Resized().Connect(*this, &CameraFitter::CheckCam);
}

void CameraFitter::CheckCam() {
    Start(Fit());
}

float CameraFitter::IncreaseScreenHeight(float additionalHeight) const {
    return camera_->orthographicSize + additionalHeight / 2;
}

Routine CameraFitter::Fit() {
    co_await NextFrame();
    camera_->orthographicSize = sceneSize_;
    if (const CameraManager* presets = GetNode().Get<CameraManager>()) presets->ApplyPreset();

    Centre();
    const float overlap = std::max({CardArea().top - Room().top, Room().bottom - CardArea().bottom, 0.0f});
    // The orthographic size is half the view's height, so an overlap of 0.5 adds 1 to it. That is
    // enough when the room fills at least half the view's height.
    camera_->orthographicSize = IncreaseScreenHeight(4 * overlap);
    // Bars of unequal height shift the room's middle as the view grows.
    Centre();

    const float neededWidth = spriteRenderer->WorldRect().Size().x * (1 + startOffset);
    // A needed width of 10.5 at an aspect of 0.5 asks for a size of 10.5.
    camera_->orthographicSize = std::max(camera_->orthographicSize, neededWidth / 2 / camera_->Aspect());
}

void CameraFitter::Centre() {
    GetNode().SetPosition(GetNode().Position() + Vec3(0, CardArea().Middle() - Room().Middle(), 0));
}

CameraFitter::Band CameraFitter::Room() const {
    const auto heightOf = [this](const Node& marker) { return camera_->ScreenToWorld(Screen::PositionOf(marker)).y; };
    return {heightOf(*bottomInGameHolder), heightOf(*topInGameHolder)};
}

CameraFitter::Band CameraFitter::CardArea() const {
    const ScreenCaptureScript& capture = *GetNode().Get<ScreenCaptureScript>();
    return {capture.captureStartTransform->Position().y, capture.captureEndTransform->Position().y};
}

}  // namespace frellow
