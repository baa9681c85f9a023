/*
 * Builds each way in which a request can end, so that result, status and error agree.
 */
#include "platform/http/http.h"

namespace frellow {

HttpResponse HttpResponse::Answered(int status, std::string body) {
    // Integer division accepts 200 to 299: 299 / 100 is 2, but 304 / 100 is 3.
    if (status / 100 == 2) return {HttpResult::Success, status, std::move(body)};
    return {HttpResult::ProtocolError, status, std::move(body), fmt::format("HTTP {}", status)};
}

HttpResponse HttpResponse::Unreachable(std::string error) {
    return {.result = HttpResult::ConnectionError, .error = std::move(error)};
}

HttpResponse HttpResponse::TimedOut() {
    return Unreachable("The request timed out.");
}

HttpResponse HttpResponse::TooLarge() {
    return {.result = HttpResult::DataProcessingError, .error = "The answer is too large."};
}

}  // namespace frellow
