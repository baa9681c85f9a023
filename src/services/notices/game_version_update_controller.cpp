/*
 * Waits for the remote configuration, reads the announced version from it as JSON and opens the
 * update popup when that version is greater than the build's own. An empty setting ends the check
 * quietly. A malformed version throws while it is parsed, and the check logs that instead of
 * passing it on.
 */
#include "services/notices/game_version_update_controller.h"

#include <stdexcept>
#include <vector>

#include "engine/core/strings.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/core/json_archive.h"
#include "platform/build_info.h"
#include "ui/popups/popup_update.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

constexpr std::size_t kFewestParts = 2;
constexpr std::size_t kMostParts = 4;

std::vector<int> ParseVersion(std::string_view text) {
    std::vector<int> parts;
    // A part that is not a number becomes -1, which the test below turns into the exception.
    for (const std::string& part : Strings::Split(text, '.')) parts.push_back(Strings::ParseInt(part).value_or(-1));
    // The count is tested first, so that the minimum is not taken of an empty list, which would be
    // undefined.
    if (parts.size() < kFewestParts || parts.size() > kMostParts || std::ranges::min(parts) < 0) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a version.", text));
    }
    return parts;
}

}  // namespace

void GameVersionUpdateController::Initialize() {
    Start(CheckVersion());
}

Routine GameVersionUpdateController::CheckVersion() {
    co_await Until([] { return GameConfigController::Instance()->fetchCompleted; });
    const std::string text = GameConfigController::GetRemoteString("game_version_update_android");
    if (text.empty()) co_return;
    try {
        const std::optional<VersionInfo> info = ParseJson<VersionInfo>(text);
        if (info && IsNewerVersion(info->latestVersion, RunLocal<BuildInfo>().version)) {
            TopCanvas::Instance()->popupUpdate().Show(info->forceUpdate);
        }
    } catch (const std::exception& error) {
        Log::Error("[GameVersionUpdateController] The version check failed: {}", error.what());
    }
}

bool GameVersionUpdateController::IsNewerVersion(std::string_view newVersion, std::string_view currentVersion) {
    // Compares number by number from the left, so 1.10, as {1, 10}, is above 1.9, as {1, 9}. When
    // one list runs out first, the shorter counts as older.
    return ParseVersion(newVersion) > ParseVersion(currentVersion);
}

void GameVersionUpdateController::Test(std::string_view newVersion, std::string_view currentVersion) {
    Log::Error("{} is newer than {}: {}", newVersion, currentVersion, IsNewerVersion(newVersion, currentVersion));
}

}  // namespace frellow
