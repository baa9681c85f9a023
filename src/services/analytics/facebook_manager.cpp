/*
 * Starts the social service, or just activates the app if the service is already up; InitCallback
 * does the activation once a start has finished.
 */
#include "services/analytics/facebook_manager.h"

#include "engine/core/run_local.h"
#include "platform/analytics/social_service.h"

namespace frellow::Corvane::Services {

void FacebookManager::Initialize() {
    SocialService& social = Use<SocialService>();
    if (social.IsInitialized()) return social.ActivateApp();
    social.Initialize().Then(*this, [](const Task<>&) { InitCallback(); });
}

void FacebookManager::InitCallback() {
    // The finished task is ignored, so this check is what tells a successful start from a failed
    // one.
    if (Use<SocialService>().IsInitialized()) {
        Use<SocialService>().ActivateApp();
    } else {
        Log::Warning("Failed to Initialize the Facebook SDK");
    }
}

}  // namespace frellow::Corvane::Services
