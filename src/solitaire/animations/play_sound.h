#pragma once

#include "foundation/audio/sound_controller.h"

namespace frellow::Solitaire {

/// Plays a sound each time its node is shown.
class PlaySoundEnable final : public Component {
public:
    explicit PlaySoundEnable(SoundEnum sound) : soundEnum(sound) {}

    SoundEnum soundEnum;

private:
    void OnEnable() override { SoundController::Instance()->Play(soundEnum); }
};

/// Plays a sound each time its node is hidden.
class PlaySoundDisable final : public Component {
public:
    explicit PlaySoundDisable(SoundEnum sound) : soundEnum(sound) {}

    SoundEnum soundEnum;

private:
    void OnDisable() override { SoundController::Instance()->Play(soundEnum); }
};

}  // namespace frellow::Solitaire
