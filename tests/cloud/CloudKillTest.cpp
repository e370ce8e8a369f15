// The service killed without warning while uploads run loses no save it acknowledged.
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <thread>

#include "CloudTestEnv.h"
#include "ServiceProcess.h"

namespace {

constexpr int kPlayers = 4;
// Four players make at most 600 saves, well above the 80 that trigger the kill, so uploads are
// normally still running when it comes.
constexpr int kMaxPerPlayer = 150;  // the load stays bounded whatever the timing

// lastAcked is the highest n the service confirmed, or -1 for none. Each thread writes only its
// own element, so no lock is needed.
struct Uploader {
    std::string player;
    int lastAcked = -1;
};

std::unique_ptr<httplib::SSLClient> ClientFor(int port, const TestCerts& certs) {
    auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", port);
    client->set_ca_cert_path(certs.caFile.c_str());
    client->enable_server_certificate_verification(true);
    client->set_connection_timeout(2);
    client->set_read_timeout(5);
    return client;
}

TEST(CloudKillTest, AKilledServiceKeepsEverySaveItAcknowledged) {
    ScratchFolder folder;
    const TestCerts certs = MakeTestCerts(folder.Path());
    auto service = std::make_unique<ServiceProcess>(folder.Path(), certs);
    const int port = service->Port();

    // Sized before any thread starts: growing the vector later would move the elements the threads
    // refer to.
    std::vector<Uploader> uploaders(kPlayers);
    std::atomic<int> acked{0};
    std::vector<std::thread> threads;
    for (int p = 0; p < kPlayers; ++p) {
        uploaders[p].player = UniquePlayer("kill" + std::to_string(p));
        threads.emplace_back([&, p] {
            Uploader& u = uploaders[p];
            auto client = ClientFor(port, certs);
            std::int64_t stamp = 0;
            for (int n = 0; n < kMaxPerPlayer; ++n) {
                // Keeps stamps strictly rising even within one millisecond: if the last was 1000
                // and the clock still says 1000, the next is 1001.
                stamp = std::max(stamp + 1, NowMs());
                const std::string record = nlohmann::json{{"n", n}, {"pad", std::string(2000, 'k')}}.dump();
                auto res = client->Post("/api?cmd=TCset", MakeEnvelope(u.player, stamp, record, KELPMOOR_SIGN_SALT),
                                        "application/json");
                if (!res || res->status != 200) return;  // the service is gone
                const auto answer = nlohmann::json::parse(res->body, nullptr, false);
                if (answer.is_discarded() || answer.value("ret", -1) != 0) return;
                // Set only after a confirmed answer, so it never claims a save the service did not
                // acknowledge.
                u.lastAcked = n;
                ++acked;
            }
        });
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Waits for 80 acknowledgements in total, or 20 seconds on a slow machine.
    while (acked < 80 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    service->Kill();
    // lastAcked is a plain int, so it may be read only once its thread has ended.
    for (auto& t : threads) t.join();
    ASSERT_GT(acked.load(), 0) << "nothing was acknowledged before the kill";

    // Uses the same folder, so the new process has to find what the killed one stored. The port is
    // asked for again below.
    service = std::make_unique<ServiceProcess>(folder.Path(), certs);
    auto client = ClientFor(service->Port(), certs);
    for (const Uploader& u : uploaders) {
        if (u.lastAcked < 0) continue;
        auto res =
            client->Post("/api?cmd=TCget", MakeEnvelope(u.player, NowMs(), "", KELPMOOR_SIGN_SALT), "application/json");
        ASSERT_TRUE(res) << u.player;
        const auto answer = nlohmann::json::parse(res->body);
        ASSERT_EQ(answer["ret"], 0) << res->body;
        const auto record = nlohmann::json::parse(answer["msg"].get<std::string>());
        // Not an equality: a save can be stored while its answer is lost in the kill. With 19
        // acknowledged, finding 20 is fine and finding 18 is a loss.
        EXPECT_GE(record["n"].get<int>(), u.lastAcked) << u.player;
    }
}

}  // namespace
