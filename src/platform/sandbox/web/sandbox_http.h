#pragma once

#include "platform/http/curl_http.h"
#include "platform/sandbox/sandbox_service.h"

namespace frellow {

/// The real web, except that the sandbox's site is answered in process. The service "http", with "Send".
class SandboxHttp final : public Http, public SandboxService {
public:
    explicit SandboxHttp(bool runsOnRealTime);

    Task<HttpResponse> Send(HttpRequest request) override;

private:
    Task<HttpResponse> Deliver(HttpRequest request);

    CurlHttp web_;
};

}  // namespace frellow
