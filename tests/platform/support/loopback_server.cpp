/*
 * Answers HTTP requests from real threads while a test runs its frames on its own. Both sides meet
 * in State, whose mutex guards the handlers, the recorded requests and the stop flag. A request is
 * recorded, given to the handler of its path, held back for the reply's delay and then answered.
 * The destructor wakes delayed replies first, then stops the server and joins its thread.
 */
#include "tests/platform/support/loopback_server.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace frellow {

struct LoopbackServer::State {
    void Answer(const httplib::Request& incoming, httplib::Response& outgoing) {
        const HttpRequest request{.url = incoming.target,
                                  .method = incoming.method == "POST" ? HttpMethod::Post : HttpMethod::Get,
                                  .headers = {incoming.headers.begin(), incoming.headers.end()},
                                  .body = incoming.body};
        std::unique_lock lock(mutex);
        // Recorded before the handler and the delay, so a test can see a request whose answer is
        // still held back. The key leaves out the query: "/echo?x=1" is filed under "/echo".
        requests[incoming.path].push_back(request);
        const auto handler = handlers.find(incoming.path);
        // The handler runs with the mutex held, so it must not call On or Requests, which lock it
        // too. The reply is a copy, because On may replace the handler during the wait.
        const Reply reply = handler == handlers.end() ? Reply{.status = 404} : handler->second(request);
        // The wait gives the mutex up, so other requests are answered meanwhile. With no delay it
        // returns at once.
        stopped.wait_for(lock, std::chrono::duration<double>(reply.delaySeconds), [this] { return isStopping; });

        outgoing.status = reply.status;
        outgoing.body = reply.body;
        for (const auto& [name, value] : reply.headers) outgoing.set_header(name, value);
    }

    httplib::Server server;
    int port = 0;
    std::thread listener;

    std::mutex mutex;
    std::condition_variable stopped;
    bool isStopping = false;
    std::map<std::string, Handler> handlers;
    std::map<std::string, std::vector<HttpRequest>> requests;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    const auto answer = [this](const httplib::Request& in, httplib::Response& out) { state_->Answer(in, out); };
    state_->server.Get(".*", answer).Post(".*", answer);
    // Binding comes before the thread starts, so the port is known once the constructor returns.
    state_->port = state_->server.bind_to_any_port("127.0.0.1");
    if (state_->port < 0) throw std::runtime_error("Cannot listen on the loopback interface.");
    state_->listener = std::thread([this] { state_->server.listen_after_bind(); });

    // A server that is stopped before it runs would never end.
    while (!state_->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // The flag changes under the mutex; otherwise a thread could test it, miss the
        // notification and sleep out its whole delay.
        const std::scoped_lock lock(state_->mutex);
        state_->isStopping = true;
    }
    state_->stopped.notify_all();
    state_->server.stop();
    state_->listener.join();
}

std::string LoopbackServer::Address(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", state_->port, path);
}

void LoopbackServer::On(std::string path, Handler handler) {
    const std::scoped_lock lock(state_->mutex);
    state_->handlers[std::move(path)] = std::move(handler);
}

void LoopbackServer::On(std::string path, Reply reply) {
    On(std::move(path), [reply = std::move(reply)](const HttpRequest&) { return reply; });
}

std::vector<HttpRequest> LoopbackServer::Requests(std::string_view path) const {
    const std::scoped_lock lock(state_->mutex);
    // A path that nothing has asked for gives an empty list. The caller gets a copy and needs no
    // lock to read it.
    return state_->requests[std::string(path)];
}

}  // namespace frellow
