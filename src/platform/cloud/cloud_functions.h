#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/async/task.h"

namespace frellow {

/// The backend's callable functions, called as the signed-in user.
class CloudFunctions {
public:
    virtual ~CloudFunctions() = default;

    /// Gives the function's result, or fails with the reason why there is none.
    virtual Task<nlohmann::json> Call(std::string name, nlohmann::ordered_json data) = 0;
};

}  // namespace frellow
