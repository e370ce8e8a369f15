// The polled HTTP client against a local server: what arrives, what a failure says, and that
// no call waits on the network.
#include "engine/platform/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>

#include "platform/LocalHttpServer.h"

namespace {

using engine::HttpClient;
using engine::HttpExchange;
using engine::HttpMethod;

// The handlers store what they saw in the seen strings on the server's thread, so a test takes the
// mutex before it reads them.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& r = server.Routes();
        r.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            seenBody = req.body;
            seenHeader = req.get_header_value("X-Kelp");
            res.set_content("got:" + req.body, "text/plain");
        });
        r.Get("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            seenBody = req.body;
            // A request without this header gives an empty string, so an empty seenLength means
            // that no length was sent.
            seenLength = req.get_header_value("Content-Length");
            res.set_content("plain", "text/plain");
        });
        r.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            // 5000 bytes is well over the 1000 byte limit that the failure test sets.
            res.set_content(std::string(5000, 'x'), "text/plain");
        });
        r.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // 2.5 s lies between the two timeouts used on this route: the 1 s one runs out first,
            // while the 5 s one would let the answer arrive.
            std::this_thread::sleep_for(std::chrono::milliseconds(2500));
            res.set_content("late", "text/plain");
        });
        server.Start();
    }

    // Polls like the frame loop does, at most `seconds` of wall time.
    static void PollUntilDone(const HttpExchange& x, double seconds = 10) {
        // At the deadline the loop just ends with the exchange unfinished, so callers check the
        // result themselves.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!x.Done() && std::chrono::steady_clock::now() < end) {
            HttpClient::Get().Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    LocalHttpServer server;
    std::mutex mutex;
    std::string seenBody, seenHeader, seenLength;
};

TEST_F(HttpClientTest, APostCarriesItsBodyAndHeadersAndReturnsTheResponseBody) {
    auto x = HttpClient::Get().Send(
        {.url = server.Url("/echo"), .method = HttpMethod::Post, .body = "{\"a\":1}", .headers = {{"X-Kelp", "moor"}}});
    // Send must return before the exchange is complete, and it is the polling below that brings it
    // to its end.
    EXPECT_FALSE(x->Done());
    PollUntilDone(*x);
    ASSERT_TRUE(x->Succeeded()) << x->Error();
    EXPECT_EQ(x->Status(), 200);
    EXPECT_EQ(x->Body(), "got:{\"a\":1}");
    std::lock_guard lock(mutex);
    EXPECT_EQ(seenBody, "{\"a\":1}");
    EXPECT_EQ(seenHeader, "moor");
}

TEST_F(HttpClientTest, AGetSendsNoBody) {
    // The body is filled in on purpose, to show that a GET drops it.
    auto x = HttpClient::Get().Send({.url = server.Url("/echo"), .method = HttpMethod::Get, .body = "ignored"});
    PollUntilDone(*x);
    ASSERT_TRUE(x->Succeeded()) << x->Error();
    std::lock_guard lock(mutex);
    EXPECT_EQ(seenBody, "");
    EXPECT_TRUE(seenLength.empty() || seenLength == "0");
}

TEST_F(HttpClientTest, FailuresCarryTheClientsTextAndNoBody) {
    struct Case {
        engine::HttpRequestSettings request;
        // Only a part of the message has to match. "onnect" and "rotocol" leave out the first
        // letter, so its case does not matter.
        std::string errorPart;
    };
    const Case cases[] = {
        {{.url = server.Url("/missing")}, "404 Not Found"},
        {{.url = server.Url("/big"), .maxResponseBytes = 1000}, "response body over 1000 bytes"},
        {{.url = server.Url("/slow"), .timeoutSeconds = 1}, "timed out"},
        {{.url = "http://127.0.0.1:1/nothing"}, "onnect"},
        {{.url = "file:///etc/hostname"}, "rotocol"},
    };
    for (const auto& c : cases) {
        auto x = HttpClient::Get().Send(c.request);
        PollUntilDone(*x);
        // A timeout of the helper stops the test here, before the result of an unfinished exchange
        // is judged.
        ASSERT_TRUE(x->Done()) << c.request.url;
        EXPECT_FALSE(x->Succeeded()) << c.request.url;
        EXPECT_NE(x->Error().find(c.errorPart), std::string::npos) << c.request.url << ": " << x->Error();
        EXPECT_EQ(x->Body(), "") << c.request.url;
    }
}

TEST_F(HttpClientTest, PollNeverWaitsForAnAnswer) {
    auto x = HttpClient::Get().Send({.url = server.Url("/slow"), .timeoutSeconds = 5});
    // A waiting poll would return only once the late answer is in.
    for (int i = 0; i < 20; ++i) HttpClient::Get().Poll();
    EXPECT_FALSE(x->Done());
    // Dropping the handle and polling once more keeps the slow exchange from running on into the
    // next test.
    x.reset();
    HttpClient::Get().Poll();
}

TEST_F(HttpClientTest, DroppingTheHandleCancelsTheExchange) {
    auto x = HttpClient::Get().Send({.url = server.Url("/slow")});
    // The client is shared by the tests, so a count of one also shows that earlier tests left
    // nothing running.
    EXPECT_EQ(HttpClient::Get().Running(), 1u);
    x.reset();
    HttpClient::Get().Poll();
    EXPECT_EQ(HttpClient::Get().Running(), 0u);
}

}  // namespace
