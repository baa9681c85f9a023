#include "platform/http/curl_http.h"

#include <future>
#include <thread>

#include "platform/http/curl_transfer.h"

namespace frellow {

Task<HttpResponse> CurlHttp::Send(HttpRequest request) {
    std::packaged_task<HttpResponse(std::stop_token)> transfer(
        [&request](const std::stop_token& stop) { return Transfer(std::move(request), stop); });
    std::future<HttpResponse> response = transfer.get_future();

    // When the coroutine is destroyed early, this stops the transfer and waits for it.
    const std::jthread worker(std::move(transfer));
    do {
        co_await NextFrame();
    } while (response.wait_for(patience_) != std::future_status::ready);
    co_return response.get();
}

}  // namespace frellow
