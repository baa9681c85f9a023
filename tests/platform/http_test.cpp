/*
 * Checks the HTTP client, the calls of cloud functions and the URL parser. The client's tests talk
 * to a real server on the loopback interface: a test first sets what a path answers, then sends a
 * request and waits for it by running frames, and last compares the response with what the server
 * recorded. Function calls take the same way, with the functions' address overridden to point at
 * that server. The URL tests need no run and no server.
 */
#include <nlohmann/json.hpp>

#include "platform/account_settings.h"
#include "platform/cloud/cloud_auth.h"
#include "platform/cloud/cloud_functions.h"
#include "platform/http/url.h"
#include "tests/platform/support/loopback_server.h"
#include "tests/platform/support/platform_test.h"

namespace frellow {
namespace {

class HttpTest : public PlatformTest {
protected:
    HttpResponse Send(HttpRequest request) { return Await(Use<Http>().Send(std::move(request))); }

    static LoopbackServer::Reply RedirectTo(std::string target, int status = 302) {
        return {.status = status, .headers = {{"Location", std::move(target)}}};
    }

    LoopbackServer server;
};

TEST_F(HttpTest, CarriesBytesAndHeadersBothWays) {
    // The length is given because the text holds a zero byte: without it the string would end
    // after "a". The four bytes are a, 0, b and 0xff.
    const std::string bytes("a\0b\xff", 4);
    server.On("/echo", [](const HttpRequest& request) { return LoopbackServer::Reply{.body = request.body}; });

    const HttpResponse response = Send({server.Address("/echo?x=1"), HttpMethod::Post, {{"X-Who", "me"}}, bytes});

    EXPECT_TRUE(response.IsSuccess());
    EXPECT_EQ(response.body, bytes);
    EXPECT_EQ(server.Requests("/echo").at(0).url, "/echo?x=1");
    // Sent as "X-Who" and looked up in lower case, so header names have to be found whatever their
    // case.
    EXPECT_EQ(server.Requests("/echo").at(0).headers.at("x-who"), "me");
}

TEST_F(HttpTest, SaysWhatWentWrong) {
    server.On("/slow", {.delaySeconds = 60});
    server.On("/large", {.body = std::string(100'000, 'x')});
    server.On("/loop", RedirectTo("/loop"));
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nothing listens.
    const std::string closedPort = LoopbackServer().Address();

    const HttpResponse missing = Send({server.Address("/missing")});
    EXPECT_EQ(missing.result, HttpResult::ProtocolError);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(Send({.url = server.Address("/slow"), .timeoutSeconds = 0.1}).error, "The request timed out.");
    // The body is exactly 100,000 bytes: a limit of 99,999 has to refuse it, and a limit of
    // 100,000 has to let it through.
    EXPECT_EQ(Send({.url = server.Address("/large"), .maxResponseBytes = 99'999}).result,
              HttpResult::DataProcessingError);
    EXPECT_TRUE(Send({.url = server.Address("/large"), .maxResponseBytes = 100'000}).IsSuccess());
    EXPECT_EQ(Send({server.Address("/loop")}).error, "There were too many redirects.");
    EXPECT_EQ(Send({closedPort}).result, HttpResult::ConnectionError);
}

TEST_F(HttpTest, RefusesOtherSchemesAndSmuggledHeaders) {
    const std::string file = "file://" + (folder.Path() / "game.log").string();
    server.On("/to-file", RedirectTo(file));

    EXPECT_EQ(Send({file}).result, HttpResult::ConnectionError);
    // The first address is an allowed one, so this passes only if the scheme is checked again for
    // the target of a redirect.
    EXPECT_EQ(Send({server.Address("/to-file")}).result, HttpResult::ConnectionError);
    // The line break in the value would begin a second header, X-Admin. The request has to fail
    // before it reaches the server.
    EXPECT_FALSE(Send({.url = server.Address("/a"), .headers = {{"Authorization", "x\r\nX-Admin: 1"}}}).IsSuccess());
    EXPECT_TRUE(server.Requests("/a").empty());
}

TEST_F(HttpTest, ARedirectKeepsSecretsWithinTheirOrigin) {
    LoopbackServer other;
    // Status 307 asks for the same method and body again. The first hop stays on this server and
    // keeps both the header and the body; the second goes to another port, which is another
    // origin, and has to arrive without either.
    server.On("/first", RedirectTo("/second", 307));
    server.On("/second", RedirectTo(other.Address("/third"), 307));
    other.On("/third", {.body = "arrived"});

    EXPECT_EQ(Send({server.Address("/first"), HttpMethod::Post, {{"Authorization", "secret"}}, "mine"}).body,
              "arrived");

    EXPECT_EQ(server.Requests("/second").at(0).headers.at("Authorization"), "secret");
    EXPECT_EQ(server.Requests("/second").at(0).body, "mine");
    EXPECT_FALSE(other.Requests("/third").at(0).headers.contains("Authorization"));
    EXPECT_EQ(other.Requests("/third").at(0).body, "");
}

TEST_F(HttpTest, QuittingAbandonsARequestUnderWay) {
    server.On("/slow", {.delaySeconds = 3600});
    const Task<HttpResponse> response = Use<Http>().Send({.url = server.Address("/slow"), .timeoutSeconds = 3600});
    // Waits until the server has the request, so that Quit meets one that is really under way. The
    // server records a request before it begins the delay.
    ASSERT_TRUE(RunUntil([&] { return !server.Requests("/slow").empty(); }));

    Quit();

    EXPECT_TRUE(response.IsFailed());
}

TEST_F(HttpTest, CallsAFunctionAsTheSignedInUser) {
    AccountSettings::Override("cloud.functionsUrl", server.Address("/api"));
    server.On("/api/Add", {.body = R"({"result": {"sum": 3}})"});
    Await(Use<CloudAuth>().SignInAnonymously());

    EXPECT_EQ(Await(Use<CloudFunctions>().Call("Add", {{"b", 2}, {"a", 1}})).at("sum"), 3);

    const HttpRequest request = server.Requests("/api/Add").at(0);
    // The parameters travel under "data" in the order they were given, b before a, not sorted by
    // name. On the way back the caller gets what stood under "result".
    EXPECT_EQ(request.body, R"({"data":{"b":2,"a":1}})");
    EXPECT_EQ(request.headers.at("Authorization"), "Bearer " + Await(Use<CloudAuth>().IdentityToken()));
}

TEST_F(HttpTest, AFunctionWithoutAResultFails) {
    AccountSettings::Override("cloud.functionsUrl", server.Address());
    // The second case shows that an error wins over a result beside it, even when the error is not
    // an object. The last leaves 100,000 brackets open, which has to end in an error and not
    // exhaust the stack.
    const std::pair<LoopbackServer::Reply, std::string> cases[] = {
        {{403, R"({"error": {"status": "DENIED", "message": "No."}})"}, "DENIED: No."},
        {{200, R"({"error": 7, "result": 1})"}, "INTERNAL: no message"},
        {{502, "<html>"}, "HTTP 502"},
        {{200, "<html>"}, "The answer holds no result."},
        {{200, R"({"result":)" + std::string(100'000, '[')}, "The answer is nested too deeply."},
    };
    for (const auto& [reply, error] : cases) {
        server.On("/F", reply);
        const auto call = Use<CloudFunctions>().Call("F", {});
        // Await would throw the failure, so the loop waits without it and reads the error's text
        // from the task.
        RunUntil([&] { return call.IsDone(); });
        EXPECT_EQ(call.Error(), error);
    }
}

TEST(UrlTest, FindsTheRealHostAndDecodesParameters) {
    // What stands before the @ is user information; the host comes after it, in lower case.
    EXPECT_EQ(Url::Parse("https://sandbox.invalid@Elsewhere.test/")->host, "elsewhere.test");
    EXPECT_EQ(Url::Parse("https://a.test/b/../c")->path, "/c");
    // The name must match whole, so `xid` is not taken for `id`. Decoding comes after the split at
    // &, or "a%26b" would end at "a".
    EXPECT_EQ(Url::Parse("https://a.test/?xid=1&id=a%26b")->Parameter("id"), "a&b");
    // Port 443 is the default of https, so naming it changes nothing, nor does the case of the
    // host. A different scheme makes a different origin.
    EXPECT_TRUE(Url::Parse("https://a.test:443")->HasOriginOf(*Url::Parse("https://A.test/x")));
    EXPECT_FALSE(Url::Parse("https://a.test")->HasOriginOf(*Url::Parse("http://a.test")));
    for (const char* text : {"", "a.test/x", "/etc/passwd", "ftp://a.test"}) EXPECT_FALSE(Url::Parse(text)) << text;
}

}  // namespace
}  // namespace frellow
