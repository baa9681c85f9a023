#pragma once

#include <chrono>

#include "platform/http/http.h"

namespace frellow {

/// The real web, through libcurl. Each request has a thread of its own, which ends with this object at the latest.
class CurlHttp final : public Http, public Object {
public:
    /// Each frame waits up to `patience` for a request that is under way. A window has none. A run on virtual time
    /// has a frame's worth, so that its clock does not race ahead of the server.
    explicit CurlHttp(std::chrono::milliseconds patience = {}) : patience_(patience) {}

    Task<HttpResponse> Send(HttpRequest request) override;

private:
    std::chrono::milliseconds patience_;
};

}  // namespace frellow
