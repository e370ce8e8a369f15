// The real game, headless, with the cloud on against the real kelpmoor-cloud on 127.0.0.1:
// start-up through the cloud stages, the merge, uploads after saves, and what the player sees
// when the service is down, silent or not trusted.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>

#include "CloudTestEnv.h"
#include "ServiceProcess.h"

namespace {

using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

// The game under the driver, one command and one answer at a time.
class DrivenGame {
public:
    DrivenGame(const std::filesystem::path& dataDir, std::vector<std::string> extraArgs) {
        std::vector<std::string> argv{KELPMOOR_EXECUTABLE, "--headless",     "--drive", "-",
                                      "--data-dir",        dataDir.string(), "--seed",  "11"};
        argv.insert(argv.end(), extraArgs.begin(), extraArgs.end());
        game = std::make_unique<Subprocess>(
            argv, dataDir / "game-stderr.txt",
            std::vector<std::string>{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
    }
    ~DrivenGame() {
        game->WriteLine("quit");
        if (game->Wait(std::chrono::seconds(10)) != 0) ADD_FAILURE() << "the game did not quit cleanly";
    }
    std::string Ask(const std::string& command) {
        game->WriteLine(command);
        return game->ReadLine(std::chrono::seconds(120)).value_or("(no answer)");
    }
    Json State() {
        const std::string answer = Ask("state");
        if (!answer.starts_with("ok {")) return Json::object();
        return Json::parse(answer.substr(3), nullptr, false);
    }
    /// Runs frames until `done` holds for the state, for at most `seconds` of wall time.
    Json FramesUntil(const std::function<bool(const Json&)>& done, double seconds = 30) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        Json state = State();
        while (!done(state) && Clock::now() < end) {
            Ask("frames 10");
            state = State();
        }
        return state;
    }

private:
    std::unique_ptr<Subprocess> game;
};

bool DialogOpen(const Json& s) { return s.contains("dialog") && s["dialog"].is_object(); }
bool InMainScene(const Json& s) { return s.value("scene", "") == "FishingBoats"; }

class CloudEndToEndTest : public ::testing::Test {
protected:
    CloudEndToEndTest() : certs(MakeTestCerts(folder.Path())) { std::filesystem::create_directories(DataDir()); }

    std::filesystem::path DataDir() const { return folder.Path() / "data"; }
    std::vector<std::string> CloudArgs(int port, bool trusted = true) const {
        std::vector<std::string> args{"--cloud-config", "https://127.0.0.1:" + std::to_string(port) + "/brinequay.json",
                                      "--cloud-user", kPlayer};
        if (trusted) args.insert(args.end(), {"--cloud-ca", certs.caFile.string()});
        return args;
    }
    // The service's answer to a signed request for the player, as the game's build signs it.
    Json Service(int port, const std::string& cmd, const std::string& data = "") const {
        httplib::SSLClient client("127.0.0.1", port);
        client.set_ca_cert_path(certs.caFile.c_str());
        client.enable_server_certificate_verification(true);
        auto res = client.Post(("/api?cmd=" + cmd).c_str(),
                               MakeEnvelope(std::string("kelpmoor+") + kPlayer, NowMs(), data, KELPMOOR_SIGN_SALT),
                               "application/json");
        return res ? Json::parse(res->body, nullptr, false) : Json::object();
    }

    static constexpr const char* kPlayer = "e2e-player-7";
    ScratchFolder folder;
    TestCerts certs;
};

TEST_F(CloudEndToEndTest, StartUpLoadsTheRemoteRecordAndEverySaveArrivesInTheStore) {
    ServiceProcess service(folder.Path(), certs);
    {
        DrivenGame game(DataDir(), CloudArgs(service.Port()));
        Json s = game.FramesUntil([](const Json& st) { return InMainScene(st) || DialogOpen(st); });
        ASSERT_TRUE(InMainScene(s)) << s.dump();
        EXPECT_EQ(s["cloud"]["switch"], true);
        EXPECT_EQ(s["cloud"]["apiurl"], service.Url("/api"));
        EXPECT_EQ(s["data"]["openId"], kPlayer);
        ASSERT_EQ(game.Ask("until MainView/mainPanel/action timeout 30").substr(0, 2), "ok");
        game.Ask("wait 0.5");
        game.Ask("click MainView/mainPanel/action");  // a cast starts and saves
        s = game.FramesUntil([](const Json& st) { return st["cloud"].value("uploadsSent", 0) >= 1; });
        EXPECT_GE(s["cloud"]["uploadsSent"].get<int>(), 1) << s["cloud"].dump();
        EXPECT_EQ(s["cloud"]["uploadsFailed"], 0);
        EXPECT_EQ(s["cloud"]["lastError"], "");
    }
    const Json stored = Service(service.Port(), "TCget");
    ASSERT_EQ(stored.value("ret", -1), 0) << stored.dump();
    Json record = Json::parse(stored["msg"].get<std::string>());
    EXPECT_EQ(record["bait"], 4) << "the cast's bait was spent and saved before the upload";
    EXPECT_EQ(record["openId"], kPlayer);

    // Another device saved later: the next start takes that record over the local one.
    record["money"] = 777;
    record["timestamp"] = record["timestamp"].get<std::int64_t>() + 3600;
    ASSERT_EQ(Service(service.Port(), "TCset", record.dump()).value("ret", -1), 0);
    DrivenGame again(DataDir(), CloudArgs(service.Port()));
    const Json s = again.FramesUntil(InMainScene);
    ASSERT_TRUE(InMainScene(s)) << s.dump();
    EXPECT_EQ(s["data"]["money"], 777);
}

TEST_F(CloudEndToEndTest, AServiceDownAtStartShowsTheRetryDialogAndRetryingAfterItIsBackGoesIn) {
    int port = 0;
    {
        ServiceProcess probe(folder.Path(), certs);  // a port that was free a moment ago
        port = probe.Port();
        probe.Kill();
    }
    // The dialog as a Chinese device shows it.
    std::vector<std::string> args = CloudArgs(port);
    args.insert(args.end(), {"--lang", "ChineseSimplified"});
    DrivenGame game(DataDir(), args);
    Json s = game.FramesUntil(DialogOpen);
    ASSERT_TRUE(DialogOpen(s)) << s.dump();
    EXPECT_EQ(s["dialog"]["title"], "提示");
    EXPECT_EQ(s["dialog"]["confirm"], "重试");
    EXPECT_TRUE(s["dialog"]["cancel"].is_null());
    EXPECT_NE(s["dialog"]["message"].get<std::string>().find("onnect"), std::string::npos) << s["dialog"].dump();
    EXPECT_EQ(s["StartLoading"]["progressTxt"], "获取服务器配置..") << s["StartLoading"].dump();

    ServiceProcess service(folder.Path(), certs, port);
    game.Ask("click **/btnOk");
    s = game.FramesUntil(InMainScene);
    EXPECT_TRUE(InMainScene(s)) << s.dump();
    EXPECT_EQ(s["cloud"]["apiurl"], service.Url("/api"));
}

TEST_F(CloudEndToEndTest, AServiceThatNeverAnswersFailsWithinTheTimeOut) {
    // Connections complete in the kernel's backlog; nobody ever reads or writes them.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(listen(silent, 8), 0);
    socklen_t length = sizeof addr;
    getsockname(silent, reinterpret_cast<sockaddr*>(&addr), &length);

    DrivenGame game(DataDir(), CloudArgs(ntohs(addr.sin_port)));
    const Json s = game.FramesUntil(DialogOpen, 40);
    close(silent);
    ASSERT_TRUE(DialogOpen(s)) << "no failure 40 s after the start: " << s.dump();
    // curl words its time-out by the phase the clock ran out in: "Operation timed out ..." or, on a
    // busy machine still in the handshake, "SSL connection timeout".
    const std::string message = s["dialog"]["message"].get<std::string>();
    EXPECT_TRUE(message.find("timed out") != std::string::npos || message.find("timeout") != std::string::npos)
        << s["dialog"].dump();
}

TEST_F(CloudEndToEndTest, AnUntrustedCertificateFailsAndSendsNoRecord) {
    ServiceProcess service(folder.Path(), certs);
    {
        DrivenGame game(DataDir(), CloudArgs(service.Port(), false));
        const Json s = game.FramesUntil(DialogOpen);
        ASSERT_TRUE(DialogOpen(s)) << s.dump();
        EXPECT_NE(s["dialog"]["message"].get<std::string>().find("SSL"), std::string::npos) << s["dialog"].dump();
        EXPECT_EQ(s["cloud"]["apiurl"], "");
    }
    const Json stored = Service(service.Port(), "TCget");
    EXPECT_EQ(stored.value("ret", -1), 0);
    EXPECT_EQ(stored.value("msg", "?"), "");
}

}  // namespace
