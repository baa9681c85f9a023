#pragma once

#include "platform/cloud/cloud_functions.h"

namespace frellow {

/// Calls functions by a POST of {"data": ...} to the setting "cloud.functionsUrl" followed by "/" and their name,
/// with the identity token as the bearer. The answer is {"result": ...} or {"error": {"status", "message"}}.
class HttpCloudFunctions final : public CloudFunctions, public Object {
public:
    Task<nlohmann::json> Call(std::string name, nlohmann::ordered_json data) override;
};

}  // namespace frellow
