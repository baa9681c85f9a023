/*
 * Sets up each run of a foundation test and gives tests their means to serve remote values, count
 * sounds and reach the recording host. The remote helpers build on one another: values are first
 * put on the sandbox server, then either applied through the controller or only activated.
 */
#include "tests/foundation/support/foundation_test.h"

#include <algorithm>

#include "foundation/audio/sound_controller.h"
#include "foundation/foundation_scene.h"
#include "platform/sandbox/cloud/sandbox_remote_config.h"

namespace frellow {

void FoundationTest::Assemble() {
    PlatformTest::Assemble();
    Provide<FoundationHost, RecordingFoundationHost>();
    // Connected before the scene is built, so that no sound started during the build is missed.
    AudioSource::Played().Connect(owner, [this](const AudioClip& clip) { soundsPlayed_.push_back(clip.Name()); });
    BuildFoundation();
    SoundController::Instance()->Initialize();
}

void FoundationTest::ServeRemote(const RemoteValues& values) {
    auto& server = dynamic_cast<SandboxRemoteConfig&>(Use<RemoteConfig>());
    // A key served earlier is overwritten, and the other keys stay.
    for (const auto& [key, value] : values) server.served[key] = value;
}

void FoundationTest::ApplyRemote(const RemoteValues& values) {
    ServeRemote(values);
    Config().Initialize();
    ASSERT_TRUE(RunUntil([] { return Config().fetchCompleted; }));
}

void FoundationTest::ActivateRemote(const RemoteValues& values) {
    ServeRemote(values);
    Await(Use<RemoteConfig>().Fetch());
    Await(Use<RemoteConfig>().Activate());
}

int FoundationTest::TimesPlayed(std::string_view soundName) const {
    return static_cast<int>(std::ranges::count(soundsPlayed_, soundName));
}

RecordingFoundationHost& FoundationTest::FoundationCalls() {
    // Throws std::bad_cast if a test has provided a host that does not derive from the recording
    // one.
    return dynamic_cast<RecordingFoundationHost&>(Use<FoundationHost>());
}

}  // namespace frellow
