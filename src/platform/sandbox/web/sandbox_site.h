#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/http/http.h"
#include "platform/http/url.h"
#include "platform/sandbox/sandbox_service.h"
#include "platform/sandbox/web/stand_in_page.h"

namespace frellow {

/// The host "sandbox.invalid", which is answered in process. Sandbox services put their routes and pages on it, by
/// the start of the path; the longest match wins. Reach it with Use<SandboxSite>().
class SandboxSite final : public Object {
public:
    static constexpr std::string_view kHost = "sandbox.invalid";

    using Handler = std::function<HttpResponse(const Url&, const HttpRequest&)>;
    using PageMaker = std::function<StandInPage(const Url&)>;

    /// The route obeys the faults of that operation of the service, and failing is a 503. A handler that throws
    /// gives a 400.
    void AddRoute(std::string pathPrefix, SandboxService& service, std::string operation, Handler handler);

    /// The service that `maker` uses must last as long as the run.
    void AddPage(std::string pathPrefix, PageMaker maker);

    Task<HttpResponse> Serve(Url url, HttpRequest request);

    /// A link that nobody has claimed gets a page that only says so.
    StandInPage PageAt(const Url& url) const;

private:
    struct Route {
        Ref<SandboxService> service;
        std::string operation;
        Handler handler;
    };

    // Descending, so that a longer prefix comes before its own beginnings.
    std::map<std::string, Route, std::greater<>> routes_;
    std::map<std::string, PageMaker, std::greater<>> pages_;
};

}  // namespace frellow
