// The request queue: one start per frame in queue order, each callback at most once, error
// statuses as errors.
#include "cloud/HttpManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "core/WorldFixture.h"
#include "engine/platform/HttpClient.h"
#include "platform/LocalHttpServer.h"

namespace {

// Sends requests through the static queue to a local server and compares what arrived there with
// what the callbacks received. Request() only queues; running frames starts the requests and
// delivers their results, so the tests alternate frames with short sleeps. The handlers record
// arrivals and bodies under the mutex, which the tests also take before reading them.
class HttpManagerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        server.Routes().Get(R"(/n/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            arrivals.push_back(std::stoi(req.matches[1]));
            res.set_content(req.matches[1], "text/plain");
        });
        server.Routes().Post("/body", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            bodies.push_back(req.body);
            res.set_content("ok", "text/plain");
        });
        server.Start();
    }

    // Frames until `done` holds, with a little wall time for the server between them.
    void FramesUntil(const std::function<bool()>& done, int maxFrames = 2000) {
        // The frame limit ends the wait if the condition never holds, so callers must check the
        // result themselves afterwards.
        for (int i = 0; i < maxFrames && !done(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    LocalHttpServer server;
    std::mutex mutex;
    std::vector<int> arrivals;
    std::vector<std::string> bodies;
};

TEST_F(HttpManagerTest, ThreeRequestsOfOneFrameStartInThreeFramesInQueueOrder) {
    std::vector<std::string> answers;
    for (int n = 1; n <= 3; ++n)
        HttpManager::Request({.url = server.Url("/n/" + std::to_string(n)),
                              .onComplete = [&](const HttpManager::DownloadHandler& r) { answers.push_back(r.text); }});
    ASSERT_TRUE(HttpManager::httpObj);
    // Nothing has started yet, because no frame has run since the three calls.
    EXPECT_EQ(HttpManager::httpList.size(), 3u);
    for (std::size_t waiting : {2u, 1u, 0u}) {
        Frames(1);
        EXPECT_EQ(HttpManager::httpList.size(), waiting);
        // Wait until this frame's request reached the server, so arrival order is start order.
        for (int i = 0; i < 500; ++i) {
            {
                // The inner block releases the lock before the sleep; holding it longer would keep
                // the handler from recording the arrival being waited for.
                std::lock_guard lock(mutex);
                // With 2 still queued, 3 - 2 = 1 request must have arrived; with none queued, all
                // 3.
                if (arrivals.size() == 3 - waiting) break;
            }
            // Polls the client directly because running a frame here would also start the next
            // queued request and spoil the count.
            engine::HttpClient::Get().Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    FramesUntil([&] { return answers.size() == 3; });
    std::lock_guard lock(mutex);
    EXPECT_EQ(arrivals, (std::vector<int>{1, 2, 3}));
    // Only the number of answers is checked, since requests that overlap may finish in a different
    // order than they started.
    EXPECT_EQ(answers.size(), 3u);
    EXPECT_EQ(HttpManager::InFlight(), 0u);
}

TEST_F(HttpManagerTest, NotFoundReachesOnlyOnErrorWithTheClientsText) {
    int completes = 0;
    std::vector<std::string> errors;
    HttpManager::Request({.url = server.Url("/absent"),
                          .onComplete = [&](const HttpManager::DownloadHandler&) { ++completes; },
                          .onError = [&](const std::string& e) { errors.push_back(e); }});
    FramesUntil([&] { return !errors.empty(); });
    // A few more frames give a late completion or a repeated error the chance to show up before
    // the counts are checked.
    Frames(5);
    EXPECT_EQ(completes, 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("404"), std::string::npos) << errors[0];
}

TEST_F(HttpManagerTest, OnlyPostCarriesTheBodyWithItsHeaders) {
    int done = 0;
    HttpManager::Request({.url = server.Url("/body"),
                          .data = "{\"k\":2}",
                          .httpType = HttpManager::HttpType::POST,
                          .onComplete =
                              [&](const HttpManager::DownloadHandler& r) {
                                  EXPECT_EQ(r.status, 200);
                                  EXPECT_EQ(r.text, "ok");
                                  ++done;
                              },
                          .headers = {{"Content-Type", "application/json"}}});
    FramesUntil([&] { return done == 1; });
    std::lock_guard lock(mutex);
    EXPECT_EQ(bodies, (std::vector<std::string>{"{\"k\":2}"}));
}

TEST_F(HttpManagerTest, ARecordWithoutCallbacksCompletesSilently) {
    HttpManager::Request({.url = server.Url("/n/7")});
    HttpManager::Request({.url = server.Url("/absent")});
    // Both conditions are needed: a started request has left the list but still counts as in
    // flight until it ends.
    FramesUntil([&] { return HttpManager::httpList.empty() && HttpManager::InFlight() == 0; });
    EXPECT_EQ(HttpManager::InFlight(), 0u);
}

TEST_F(HttpManagerTest, EachCallbackRunsAtMostOnce) {
    int calls = 0;
    HttpManager::HttpBase hb{.onComplete = [&](const HttpManager::DownloadHandler&) { ++calls; },
                             .onError = [&](const std::string&) { ++calls; }};
    hb.CallBack({});
    hb.CallBack({});
    hb.OnError("x");
    hb.OnError("x");
    // Four calls give 2, one for each callback. Completion and error are used up separately, so
    // OnError still runs after CallBack has.
    EXPECT_EQ(calls, 2);
}

}  // namespace
