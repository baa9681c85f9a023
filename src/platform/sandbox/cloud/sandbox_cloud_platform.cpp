#include "platform/sandbox/cloud/sandbox_cloud_platform.h"

namespace frellow {

Task<DependencyStatus> SandboxCloudPlatform::CheckAndFixDependencies() {
    const Task<> answer = Respond("Check");
    co_await answer.Settled();
    if (answer.IsFailed()) co_return DependencyStatus::UnavailableOther;
    RespondWith("Push", [this] { pushTokenReceived.Emit(kPushToken); });
    co_return DependencyStatus::Available;
}

}  // namespace frellow
