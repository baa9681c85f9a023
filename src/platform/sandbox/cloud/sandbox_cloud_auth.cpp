#include "platform/sandbox/cloud/sandbox_cloud_auth.h"

#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "engine/files/prefs.h"

namespace frellow {
namespace {

constexpr std::string_view kUserKey = "sandbox_cloud_user";

}  // namespace

SandboxCloudAuth::SandboxCloudAuth()
    : SandboxService("auth"),
      noUser(Settings().value("noUser", false)),
      emptyToken(Settings().value("emptyToken", false)) {}

std::optional<CloudUser> SandboxCloudAuth::CurrentUser() const {
    if (!Prefs::HasKey(kUserKey)) return std::nullopt;
    return CloudUser{Prefs::GetString(kUserKey)};
}

Task<std::optional<CloudUser>> SandboxCloudAuth::SignInAnonymously() {
    co_await Respond("SignIn");
    if (noUser) co_return std::nullopt;
    if (!CurrentUser()) Prefs::SetString(kUserKey, CosmeticRandom().Uuid());
    co_return CurrentUser();
}

Task<std::string> SandboxCloudAuth::IdentityToken() {
    co_await Respond("Token");
    const std::optional<CloudUser> user = CurrentUser();
    if (!user) throw std::runtime_error("Nobody is signed in.");
    co_return emptyToken ? std::string() : std::string(kTokenPrefix) + user->id;
}

}  // namespace frellow
