/*
 * Holds the version texts in one record for the run, which the static readers return by reference
 * and each component may fill on its first frame.
 */
#include "foundation/core/game_version_info.h"

#include "engine/core/run_local.h"

namespace frellow::Corvane::Common {
namespace {

struct Published {
    std::string buildVersion;
    std::string buildNumber;
    std::string buildTime;
};

}  // namespace

const std::string& GameVersionInfo::BUILD_VERSION() {
    return RunLocal<Published>().buildVersion;
}

const std::string& GameVersionInfo::BUILD_NUMBER() {
    return RunLocal<Published>().buildNumber;
}

const std::string& GameVersionInfo::BUILD_TIME() {
    return RunLocal<Published>().buildTime;
}

void GameVersionInfo::OnFirstFrame() {
    Published& published = RunLocal<Published>();
    // Each text is decided separately: a holder with a version but no build number leaves the
    // number open for a later holder.
    if (published.buildVersion.empty()) published.buildVersion = BuildVersion;
    if (published.buildNumber.empty()) published.buildNumber = BuildNumber;
    if (published.buildTime.empty()) published.buildTime = BuildTime;
}

}  // namespace frellow::Corvane::Common
