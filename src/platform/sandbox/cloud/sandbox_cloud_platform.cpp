#include "platform/sandbox/cloud/sandbox_cloud_platform.h"

#include <nlohmann/json.hpp>

namespace frellow {

SandboxCloudPlatform::SandboxCloudPlatform() : SandboxService("cloud"), pushFrom(Settings().value("pushFrom", "")) {}

Task<DependencyStatus> SandboxCloudPlatform::CheckAndFixDependencies() {
    const Task<> answer = Respond("Check");
    co_await answer.Settled();
    if (answer.IsFailed()) co_return DependencyStatus::UnavailableOther;
    RespondWith("Push", [this] {
        pushTokenReceived.Emit(kPushToken);
        if (!pushFrom.empty()) pushMessageReceived.Emit(pushFrom);
    });
    co_return DependencyStatus::Available;
}

}  // namespace frellow
