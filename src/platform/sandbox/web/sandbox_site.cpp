/*
 * Maps path prefixes to handlers and page makers, and runs a route's handler once its service has
 * responded.
 */
#include "platform/sandbox/web/sandbox_site.h"

namespace frellow {
namespace {

template <class Map>
const typename Map::mapped_type* Match(const Map& byPrefix, const Url& url) {
    // The first hit is the longest because the maps run in descending order: for "/a/b/c", "/a/b"
    // is tried before "/a".
    for (const auto& [prefix, value] : byPrefix) {
        if (url.path.starts_with(prefix)) return &value;
    }
    return nullptr;
}

}  // namespace

void SandboxSite::AddRoute(std::string pathPrefix, SandboxService& service, std::string operation, Handler handler) {
    // Adding the same prefix again replaces the earlier route.
    routes_[std::move(pathPrefix)] = {service, std::move(operation), std::move(handler)};
}

void SandboxSite::AddPage(std::string pathPrefix, PageMaker maker) {
    pages_[std::move(pathPrefix)] = std::move(maker);
}

Task<HttpResponse> SandboxSite::Serve(Url url, HttpRequest request) {
    const Route* route = Match(routes_, url);
    if (!route || !route->service) co_return HttpResponse::Answered(404);

    // `route` stays valid across the wait, since std::map does not move its elements when others
    // are added.
    const Task<> turn = route->service->Respond(route->operation);
    co_await turn.Settled();
    if (turn.IsFailed()) co_return HttpResponse::Answered(503, turn.Error());
    try {
        co_return route->handler(url, request);
    } catch (const std::exception& error) {
        co_return HttpResponse::Answered(400, error.what());
    }
}

StandInPage SandboxSite::PageAt(const Url& url) const {
    const PageMaker* maker = Match(pages_, url);
    return maker ? (*maker)(url) : StandInPage{};
}

}  // namespace frellow
