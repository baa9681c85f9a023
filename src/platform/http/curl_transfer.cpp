/*
 * Transfer runs one Exchange per hop and follows redirects itself, so that it can strip the
 * request when the origin changes and hold all hops to one deadline. An Exchange sets up an easy
 * handle, which Run drives through a multi handle while Receive gathers the body up to the limit.
 * Failed connections, timeouts and oversized answers come back as an HttpResponse.
 */
#include "platform/http/curl_transfer.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include <curl/curl.h>

#include "platform/http/url.h"

namespace frellow {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMaxRedirects = 5;
constexpr int kPollMilliseconds = 1000;
constexpr int kTemporaryRedirect = 307;
constexpr int kPermanentRedirect = 308;

/// One request and its answer, without following a redirect.
class Exchange {
public:
    Exchange(const Url& url, const HttpRequest& request, Clock::duration timeLeft) : limit_(request.maxResponseBytes) {
        const long milliseconds = std::chrono::ceil<std::chrono::milliseconds>(timeLeft).count();
        Set(CURLOPT_URL, url.text.c_str());
        // curl takes 0 as no timeout at all, so a deadline that has already passed is given as 1
        // ms.
        Set(CURLOPT_TIMEOUT_MS, std::max(milliseconds, 1L));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Exchange::Receive);
        Set(CURLOPT_WRITEDATA, this);
        // An empty proxy also overrides one set in the environment, so a server on this machine is
        // reached directly.
        if (url.host == "localhost" || url.host == "127.0.0.1" || url.host == "[::1]") Set(CURLOPT_PROXY, "");

        for (const auto& [name, value] : request.headers) {
            headers_.reset(curl_slist_append(headers_.release(), fmt::format("{}: {}", name, value).c_str()));
        }
        Set(CURLOPT_HTTPHEADER, headers_.get());
        if (request.method == HttpMethod::Post) {
            // The size must come first: curl copies that many bytes in the next call, and without
            // it would stop at the first zero byte.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
        }
    }

    HttpResponse Run(const std::stop_token& stop) {
        const CURLcode code = Perform(stop);
        // Checked first, because the refusal in Receive makes curl end with a write error, which
        // would otherwise be reported as an unreachable server.
        if (tooLarge_) return HttpResponse::TooLarge();
        if (code == CURLE_OPERATION_TIMEDOUT) return HttpResponse::TimedOut();
        if (code != CURLE_OK) return HttpResponse::Unreachable(curl_easy_strerror(code));
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        return HttpResponse::Answered(static_cast<int>(status), std::move(body_));
    }

    /// Where the answer points, or null.
    const char* RedirectTarget() const {
        char* target = nullptr;
        curl_easy_getinfo(easy_.get(), CURLINFO_REDIRECT_URL, &target);
        return target;
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy_.get(), option, value);
    }

    /// Goes through a multi handle because only its wait can be broken off at once.
    CURLcode Perform(const std::stop_token& stop) {
        const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
        // Declared after `multi`, so it is unregistered before the handle it wakes is freed.
        // Without the wake-up, a stop could wait out a poll of 1000 ms.
        const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });
        curl_multi_add_handle(multi.get(), easy_.get());
        int running = 0;
        while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
            curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        int queued = 0;
        const CURLMsg* ending = curl_multi_info_read(multi.get(), &queued);
        // A stop leaves the loop with no message queued; the abort code then makes Run answer
        // Unreachable.
        const CURLcode code = ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi.get(), easy_.get());
        return code;
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* receiver) {
        Exchange& self = *static_cast<Exchange*>(receiver);
        // With a limit of 10 and 8 bytes held, a chunk of 2 is kept and one of 3 is refused.
        // Returning fewer bytes than were given makes curl abort.
        self.tooLarge_ = self.body_.size() + count > self.limit_;
        if (self.tooLarge_) return 0;
        self.body_.append(bytes, count);
        return count;
    }

    // Declared before the easy handle and so destroyed after it, since curl keeps a pointer to
    // this list, not a copy.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
    std::size_t limit_;
    std::string body_;
    bool tooLarge_ = false;
};

/// A line break in a header would let its value write headers of its own.
bool HasLineBreak(const HttpHeaders::value_type& header) {
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

// Only a 307 or 308 within the origin keeps method and body; a 302 after a POST goes on as a GET.
// Another origin gets no headers, so a bearer token stays behind.
void PrepareRedirect(HttpRequest& request, int status, bool sameOrigin) {
    if (!sameOrigin) request.headers.clear();
    if (sameOrigin && (status == kTemporaryRedirect || status == kPermanentRedirect)) return;
    request.method = HttpMethod::Get;
    request.body.clear();
}

}  // namespace

HttpResponse Transfer(HttpRequest request, const std::stop_token& stop) {
    // Being a static, it runs once even when several threads make their first request together.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (std::ranges::any_of(request.headers, HasLineBreak)) return HttpResponse::Unreachable("A header is malformed.");

    const auto timeout = std::chrono::duration<double>(request.timeoutSeconds);
    const Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(timeout);
    std::optional<Url> url = Url::Parse(request.url);
    for (int redirects = 0; url; ++redirects) {
        // Passes 0 to 5 are sent, the first request and five redirects; a sixth redirect ends
        // here.
        if (redirects > kMaxRedirects) return HttpResponse::Unreachable("There were too many redirects.");
        Exchange exchange(*url, request, deadline - Clock::now());
        HttpResponse response = exchange.Run(stop);
        if (response.result != HttpResult::ProtocolError || !exchange.RedirectTarget()) return response;

        // Parsed while `exchange` lives, because its handle owns the target's text. A target that
        // does not parse empties `url`, which ends the loop.
        std::optional<Url> next = Url::Parse(exchange.RedirectTarget());
        PrepareRedirect(request, response.status, next && next->HasOriginOf(*url));
        url = std::move(next);
    }
    return HttpResponse::Unreachable("The address is not an http or https one.");
}

}  // namespace frellow
