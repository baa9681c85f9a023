/*
 * Sends a request to SandboxSite when the host is its own and otherwise to the web through
 * CurlHttp. Send wraps Deliver, so that the timeout and size limit hold for both.
 */
#include "platform/sandbox/web/sandbox_http.h"

#include "engine/core/run_local.h"
#include "platform/device/network.h"
#include "platform/sandbox/web/sandbox_site.h"

namespace frellow {
namespace {

constexpr std::chrono::milliseconds kVirtualFrame(16);

}  // namespace

SandboxHttp::SandboxHttp(bool runsOnRealTime)
    : SandboxService("http"), web_(runsOnRealTime ? std::chrono::milliseconds::zero() : kVirtualFrame) {}

Task<HttpResponse> SandboxHttp::Send(HttpRequest request) {
    const Task<HttpResponse> delivery = Deliver(request);

    // Time in the background does not count, because no answer can be handed over in it.
    for (double waited = 0; !delivery.IsDone(); waited += Time::RealDelta()) {
        if (waited >= request.timeoutSeconds) co_return HttpResponse::TimedOut();
        co_await NextFrame();
    }

    const HttpResponse response = delivery.Result();
    // A body of exactly maxResponseBytes still passes.
    co_return response.body.size() > request.maxResponseBytes ? HttpResponse::TooLarge() : response;
}

Task<HttpResponse> SandboxHttp::Deliver(HttpRequest request) {
    const Task<> turn = Respond("Send");
    // Waits for the outcome without throwing, so a failure can become an Unreachable response.
    co_await turn.Settled();
    if (turn.IsFailed()) co_return HttpResponse::Unreachable(turn.Error());
    // Checked before the host, so being offline cuts off the sandbox's site too.
    if (Use<Network>().GetReachability() == Reachability::NotReachable) {
        co_return HttpResponse::Unreachable("The device is offline.");
    }
    const std::optional<Url> url = Url::Parse(request.url);
    // A URL that does not parse is left to web_.
    const bool isOurs = url && url->host == SandboxSite::kHost;
    const Task<HttpResponse> response = isOurs ? Use<SandboxSite>().Serve(*url, request) : web_.Send(request);
    co_return co_await response;
}

}  // namespace frellow
