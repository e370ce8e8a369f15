// Uploads after saves: one at a time, and the newest record replaces one still waiting.
#include "cloud/CloudUpload.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "cloud/ServerAsk.h"
#include "core/WorldFixture.h"
#include "engine/platform/Json.h"
#include "platform/LocalHttpServer.h"

namespace {

// Offers records to the upload singleton and checks which of them reach a local HTTP server. The
// first offer is sent at once, later ones share a single waiting place, and running frames lets
// the next upload start. The handler and the tests share the record list under a mutex. Setup
// points the ServerAsk singleton at the local server, and TearDown puts its saved state back.
class CloudUploadTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        server.Routes().Post("/api", [this](const httplib::Request& req, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));  // long enough for saves to pile up
            std::lock_guard lock(mutex);
            records.push_back((*engine::ParseJson(req.body))["data"]);
            res.set_content(R"({"ret":0,"msg":""})", "application/json");
        });
        server.Start();
        ask.SERVER_OPEN = true;
        ask.SetOpenId("uploader");
        ask.apiurl = server.Url("/api");
    }
    void TearDown() override {
        ask = saved;
        WorldTest::TearDown();
    }

    ServerAsk& ask = ServerAsk::Single();
    // Members are initialised in declaration order, so this copy must stay below ask and is taken
    // before SetUp changes it.
    ServerAsk saved = ask;
    CloudUpload& upload = CloudUpload::Single();
    LocalHttpServer server;
    std::mutex mutex;
    std::vector<std::string> records;
};

TEST_F(CloudUploadTest, SavesDuringAnUploadLeaveOnlyTheNewestWaiting) {
    // The counter belongs to a singleton and may already be above zero, so the wait below counts
    // from here.
    const int sentBefore = upload.Sent();
    upload.Offer(R"({"n":1})");
    EXPECT_TRUE(upload.Busy());
    upload.Offer(R"({"n":2})");
    upload.Offer(R"({"n":3})");
    EXPECT_TRUE(upload.HasWaiting());
    for (int i = 0; i < 3000 && upload.Sent() < sentBefore + 2; ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(upload.Busy());
    EXPECT_FALSE(upload.HasWaiting());
    std::lock_guard lock(mutex);
    // Record 2 was waiting when record 3 arrived and took its place, so two uploads cover three
    // saves.
    EXPECT_EQ(records, (std::vector<std::string>{R"({"n":1})", R"({"n":3})"}));
}

TEST_F(CloudUploadTest, WithoutAServiceAddressASaveStaysLocal) {
    ask.apiurl.clear();
    upload.Offer(R"({"n":9})");
    EXPECT_FALSE(upload.Busy());
    Frames(3);
    std::lock_guard lock(mutex);
    EXPECT_TRUE(records.empty());
}

}  // namespace
