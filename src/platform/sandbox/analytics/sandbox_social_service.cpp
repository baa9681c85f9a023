#include "platform/sandbox/analytics/sandbox_social_service.h"

namespace frellow {

Task<> SandboxSocialService::Initialize() {
    const Task<> answer = Respond("Initialize");
    co_await answer.Settled();
    isInitialized_ = !answer.IsFailed();
}

}  // namespace frellow
