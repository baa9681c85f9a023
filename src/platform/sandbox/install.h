#pragma once

#include <filesystem>
#include <string>

namespace frellow {

/// How a run wants its outside world.
struct SandboxOptions {
    /// Empty for the asset "services/default.json".
    std::filesystem::path servicesFile;

    /// The device's language code. Empty for the desktop's own, or English where there is no desktop.
    std::string language;

    /// Only the game in its window reaches the desktop's browser, clipboard and clocks. Tests and playtest do not.
    bool usesDesktop = false;
};

/// Provides every interface of this floor for the run. Throws one line that names the cause when the services file
/// or the account settings cannot be used.
void InstallSandbox(const SandboxOptions& options);

}  // namespace frellow
