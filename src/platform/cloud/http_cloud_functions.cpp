/*
 * Call sends one POST that wraps the data, with the identity token added when a user is signed in.
 * ResultOf then turns the answer into the function's result or throws, and that exception becomes
 * the failure of the awaited task.
 */
#include "platform/cloud/http_cloud_functions.h"

#include <nlohmann/json.hpp>

#include "engine/core/run_local.h"
#include "platform/account_settings.h"
#include "platform/cloud/cloud_auth.h"
#include "platform/http/http.h"

namespace frellow {
namespace {

using nlohmann::json;

/// Copying a document recurses, so one from outside must not be arbitrarily deep.
constexpr int kMaxDepth = 64;

json ParseAnswer(const std::string& body) {
    const auto refuseDepth = [](int depth, json::parse_event_t, const json&) {
        if (depth > kMaxDepth) throw std::runtime_error("The answer is nested too deeply.");
        return true;
    };
    // Without exceptions, text that is not JSON parses to a discarded value. It has no members, so
    // ResultOf goes on to report the HTTP error or the missing result.
    return json::parse(body, refuseDepth, false);
}

std::string TextOf(const json& error, const char* key, const char* fallback) {
    const auto found = error.find(key);
    return found != error.end() && found->is_string() ? found->get<std::string>() : fallback;
}

json ResultOf(const HttpResponse& response) {
    const json answer = ParseAnswer(response.body);
    // Looked at before the HTTP status because it tells more: a 404 with
    // {"error":{"status":"NOT_FOUND"}} throws "NOT_FOUND: no message", not "HTTP 404".
    if (const auto error = answer.find("error"); error != answer.end()) {
        throw std::runtime_error(TextOf(*error, "status", "INTERNAL") + ": " + TextOf(*error, "message", "no message"));
    }
    if (!response.IsSuccess()) throw std::runtime_error(response.error);
    if (!answer.contains("result")) throw std::runtime_error("The answer holds no result.");
    return answer["result"];
}

}  // namespace

Task<json> HttpCloudFunctions::Call(std::string name, nlohmann::ordered_json data) {
    HttpRequest request;
    request.url = AccountSettings::Get("cloud.functionsUrl") + '/' + Strings::PercentEncode(name);
    request.method = HttpMethod::Post;
    request.headers["Content-Type"] = "application/json";
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
    request.body = R"({"data":)" + data.dump(-1, ' ', false, json::error_handler_t::replace) + '}';
    if (Use<CloudAuth>().CurrentUser()) {
        const std::string token = co_await Use<CloudAuth>().IdentityToken();
        request.headers["Authorization"] = "Bearer " + token;
    }
    const Task<HttpResponse> response = Use<Http>().Send(std::move(request));
    co_return ResultOf(co_await response);
}

}  // namespace frellow
