#pragma once

#include <string>

namespace frellow {

/// What this copy of the game was built as. Read it with RunLocal<BuildInfo>(); a test may change it for its run.
struct BuildInfo {
    BuildInfo();

    /// One that starts with "9999." marks a QA build.
    std::string version;
    std::string packageId;

    /// Whether the testers' hidden controls are placed on the screens.
    bool isTestBuild;
    /// Whether it was built for debugging rather than for release.
    bool isDebugBuild;
};

}  // namespace frellow
