/*
 * Creates the services that live for the whole run, starting the localization before any node is
 * made. The controllers go through CreatePersistent, which marks each to survive scene loads.
 */
#include "foundation/foundation_scene.h"

#include "engine/core/strings.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/core/date_time_helper.h"
#include "foundation/core/game_version_info.h"
#include "foundation/locale/localization_manager.h"
#include "foundation/save/save_controller.h"
#include "platform/build_info.h"

namespace frellow {
namespace {

/// Each id's sound is baked under its name in lower case.
void BuildSound() {
    SoundController& sound = CreatePersistent<SoundController>("SoundController");
    sound.MusicSource->clip = AudioClip::Named("music");
    for (const SoundEnum id : ValuesOf<SoundEnum>()) {
        // NONE stands for no sound and gets no clip.
        if (id != SoundEnum::NONE) sound.soundDatas.push_back({id, AudioClip::Named(Strings::ToLower(NameOf(id)))});
    }
}

}  // namespace

void BuildFoundation() {
    LocalizationBootstrap::Init();

    const Assembly assembly;
    CreatePersistent<DateTimeHelper>("DateTimeHelper");
    CreatePersistent<GameConfigController>("GameConfigController");
    CreatePersistent<SaveController>("SaveController");
    BuildSound();

    // GameVersionInfo is no Singleton and has no dontDestroyOnLoad, so its node is kept directly.
    Node& version = Node::Create("GameVersionInfo").KeepAcrossScenes();
    // Only the version is set here; number and time stay open for another holder.
    version.Add<Corvane::Common::GameVersionInfo>().BuildVersion = RunLocal<BuildInfo>().version;
}

}  // namespace frellow
