#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http/http.h"

namespace frellow {

/// A real HTTP server on a free port of 127.0.0.1, for as long as it lives.
class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        HttpHeaders headers;

        /// In real time. The server's end cuts it short.
        double delaySeconds = 0;
    };

    /// A request's `url` is its path and query. Handlers run on the server's threads, one at a time, and must not
    /// touch the run.
    using Handler = std::function<Reply(const HttpRequest&)>;

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT" followed by `path`.
    std::string Address(std::string_view path = {}) const;

    /// Sets or replaces what exactly this path answers. Any other is a 404.
    void On(std::string path, Handler handler);
    void On(std::string path, Reply reply);

    /// What has arrived at this path, oldest first.
    std::vector<HttpRequest> Requests(std::string_view path) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace frellow
