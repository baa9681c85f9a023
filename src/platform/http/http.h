#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "engine/async/task.h"
#include "engine/core/enum_names.h"
#include "engine/core/strings.h"

namespace frellow {

FRELLOW_ENUM(HttpMethod, Get, Post);

/// ProtocolError is an answer whose status is not 2xx; DataProcessingError is one that is too large.
FRELLOW_ENUM(HttpResult, Success, ConnectionError, ProtocolError, DataProcessingError);

using HttpHeaders = std::map<std::string, std::string, Strings::LessIgnoreCase>;

/// One request to an http or https address.
struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;

    /// Meant for the address's own origin: a redirect to another drops them, and the body with them.
    HttpHeaders headers;
    std::string body;

    /// In real time, for the whole exchange with its redirects.
    double timeoutSeconds = 30;
    std::size_t maxResponseBytes = 8 << 20;
};

/// How a request ended.
struct HttpResponse {
    static HttpResponse Answered(int status, std::string body = {});
    static HttpResponse Unreachable(std::string error);
    static HttpResponse TimedOut();
    static HttpResponse TooLarge();

    bool IsSuccess() const { return result == HttpResult::Success; }

    HttpResult result = HttpResult::ConnectionError;

    /// 0 when no server answered.
    int status = 0;
    std::string body;

    /// Empty on success.
    std::string error;
};

/// The web.
class Http {
public:
    virtual ~Http() = default;

    /// Answers on a later frame. The task does not fail: the response says what went wrong.
    virtual Task<HttpResponse> Send(HttpRequest request) = 0;
};

}  // namespace frellow
