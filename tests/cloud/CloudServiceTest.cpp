// The service over loopback TLS, for each store: what it answers, and what it refuses to
// store — forged, replayed, stale, oversized or malformed requests.
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "CloudTestEnv.h"

namespace {

// The tests sign with the same salt the service is configured with; one case signs with another on
// purpose.
constexpr const char* kSalt = "Tst0Salt99";

class CloudServiceTest : public ::testing::TestWithParam<std::string> {
protected:
    CloudServiceTest() : certs(MakeTestCerts(folder.Path())) {}

    ServiceSettings Settings() const {
        return {.certFile = certs.certFile.string(),
                .keyFile = certs.keyFile.string(),
                .salt = kSalt,
                .maxBodyBytes = 64 * 1024,
                .threads = 4};
    }
    std::unique_ptr<httplib::SSLClient> Client() const {
        auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", service.Port());
        client->set_ca_cert_path(certs.caFile.c_str());
        client->enable_server_certificate_verification(true);
        return client;
    }
    // The service's answer to `cmd` with `body`, as JSON ({} when the HTTP exchange failed).
    nlohmann::json Ask(const std::string& cmd, const std::string& body, int* status = nullptr) {
        auto client = Client();
        auto res = client->Post(("/api?cmd=" + cmd).c_str(), body, "application/json");
        // A status of 0 tells a failed exchange apart from an HTTP error code.
        if (status) *status = res ? res->status : 0;
        if (!res || res->status != 200) return nlohmann::json::object();
        return nlohmann::json::parse(res->body, nullptr, false);
    }
    // Gives -1 when there was no usable HTTP answer. No test expects that number, so a broken
    // connection cannot pass for a refusal.
    int Ret(const std::string& cmd, const std::string& body) { return Ask(cmd, body).value("ret", -1); }

    // The order of these members matters: the certificates and the store need the folder, and the
    // service needs the certificates and the store. Destruction runs backwards, so the service
    // ends before the store it refers to.
    ScratchFolder folder;
    TestCerts certs;
    std::unique_ptr<RecordStore> store = OpenStore(GetParam(), folder.Path());
    RunningService service{Settings(), *store};
};

TEST_P(CloudServiceTest, ASavedRecordComesBackToTheSamePlayer) {
    const std::string player = UniquePlayer("p7");
    const std::string record = R"({"gameId":"kelpmoor","money":42})";
    // A player without a record is not an error: the answer is ret 0 with an empty msg. The check
    // needs a name the store has not seen, hence the unique one.
    EXPECT_EQ(Ask("TCget", MakeEnvelope(player, NowMs(), "", kSalt)), (nlohmann::json{{"ret", 0}, {"msg", ""}}));
    EXPECT_EQ(Ret("TCset", MakeEnvelope(player, NowMs(), record, kSalt)), 0);
    // The record comes back as the same text that was sent, not as nested JSON.
    EXPECT_EQ(Ask("TCget", MakeEnvelope(player, NowMs(), "", kSalt)), (nlohmann::json{{"ret", 0}, {"msg", record}}));
    EXPECT_EQ(Ask("TCget", MakeEnvelope(UniquePlayer("other"), NowMs(), "", kSalt))["msg"], "");
}

TEST_P(CloudServiceTest, TheConfigurationDocumentPointsEveryGroupKeyHere) {
    auto client = Client();
    auto res = client->Get("/brinequay.json");
    ASSERT_TRUE(res);
    const auto doc = nlohmann::json::parse(res->body);
    EXPECT_EQ(doc["modnum"], 10);
    // As many allowed numbers as modnum says, so a single group covers them.
    EXPECT_EQ(doc["groupsInfo"][0]["allow_nums"].size(), 10u);
    EXPECT_EQ(doc["groupsInfo"][0]["groud_url"][0], service.Url("/api"));
}

TEST_P(CloudServiceTest, RefusedEnvelopesStoreNothing) {
    const std::string player = UniquePlayer("victim");
    const std::int64_t now = NowMs();
    // Starts from a correctly signed envelope, parsed with its field order kept, so that the
    // signature is the one thing wrong with it.
    auto forged = nlohmann::ordered_json::parse(MakeEnvelope(player, now, R"({"money":1})", kSalt));
    std::string sign = forged["sign"];
    // Changes one character and is certain to change it: a '0' becomes '1', anything else becomes
    // '0'.
    sign[0] = sign[0] == '0' ? '1' : '0';
    forged["sign"] = sign;
    struct Case {
        std::string name, cmd, body;
        int ret;
    };
    // The expected codes separate the reasons: 1 for a malformed envelope, 2 for the signature, 3
    // for the time, 4 for the command and 6 for the record. The times are in milliseconds, so
    // 600000 is ten minutes either way.
    const Case cases[] = {
        {"forged signature", "TCset", forged.dump(), 2},
        {"wrong salt", "TCset", MakeEnvelope(player, now, "{}", "OtherSalt1"), 2},
        {"ten minutes old", "TCset", MakeEnvelope(player, now - 600000, "{}", kSalt), 3},
        {"ten minutes ahead", "TCset", MakeEnvelope(player, now + 600000, "{}", kSalt), 3},
        {"record not an object", "TCset", MakeEnvelope(player, now, "[1,2]", kSalt), 6},
        {"record not JSON", "TCset", MakeEnvelope(player, now, "{money", kSalt), 6},
        {"no prefix", "TCset", MakeEnvelope("someone", now, "{}", kSalt), 1},
        {"not JSON", "TCset", "\x01\xff{{", 1},
        {"not an object", "TCset", "[]", 1},
        {"timestamp as text", "TCset", R"({"openid":"kelpmoor+a","timestamp":"1","sign":"","data":""})", 1},
        {"empty", "TCset", "", 1},
        {"unknown command", "TCdrop", MakeEnvelope(player, now, "", kSalt), 4},
    };
    for (const auto& c : cases) EXPECT_EQ(Ret(c.cmd, c.body), c.ret) << c.name;
    // Asks the store directly, so a request that was refused in its answer but written all the
    // same would be noticed.
    EXPECT_FALSE(store->Get(player).record);
}

TEST_P(CloudServiceTest, AReplayedSaveIsRefusedAndTheNewerRecordStays) {
    const std::string player = UniquePlayer("replay");
    // Stamped one second back so that the next save is clearly newer. It is accepted the first
    // time, which shows that its age alone is no reason for refusal.
    const std::string first = MakeEnvelope(player, NowMs() - 1000, R"({"money":1})", kSalt);
    ASSERT_EQ(Ret("TCset", first), 0);
    ASSERT_EQ(Ret("TCset", MakeEnvelope(player, NowMs(), R"({"money":2})", kSalt)), 0);
    // The identical bytes now get 3, because a newer record is already stored.
    EXPECT_EQ(Ret("TCset", first), 3);
    EXPECT_EQ(store->Get(player).record->data, R"({"money":2})");
}

TEST_P(CloudServiceTest, AnOversizedBodyIsRefusedUnread) {
    const std::string player = UniquePlayer("big");
    // The padding alone is 71680 bytes, above the 65536 set in Settings.
    const std::string record = R"({"pad":")" + std::string(70 * 1024, 'x') + R"("})";
    int status = 0;
    Ask("TCset", MakeEnvelope(player, NowMs(), record, kSalt), &status);
    // The refusal is an HTTP status rather than a ret code, which is why Ask hands the status out.
    EXPECT_EQ(status, 413);
    EXPECT_FALSE(store->Get(player).record);
}

TEST_P(CloudServiceTest, AClientTrustingAnotherAuthorityRefusesTheService) {
    // A second authority that did not sign the service's certificate; the prefix sets its files
    // apart from the fixture's in the same folder.
    const TestCerts stranger = MakeTestCerts(folder.Path(), "stranger-");
    httplib::SSLClient client("127.0.0.1", service.Port());
    client.set_ca_cert_path(stranger.caFile.c_str());
    client.enable_server_certificate_verification(true);
    // A failed handshake leaves no response at all, so the result converts to false. The same
    // request succeeds in the configuration test with the right authority.
    EXPECT_FALSE(client.Get("/brinequay.json"));
}

// Runs each test once per store kind, with the kind as the suffix of the test's name. GoogleTest
// allows only letters, digits and underscores there and needs the names to be unique, so the kinds
// must keep to that.
INSTANTIATE_TEST_SUITE_P(Stores, CloudServiceTest, ::testing::ValuesIn(StoreKinds()),
                         [](const auto& info) { return info.param; });

}  // namespace
