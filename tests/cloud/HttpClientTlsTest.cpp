// The game's HTTP client always verifies the service's certificate: trusted only through the
// extra CA file, never by default, and never one from another authority.
#include "engine/platform/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "CloudTestEnv.h"

namespace {

class HttpClientTlsTest : public ::testing::Test {
protected:
    // Both sets share one folder; the prefix keeps the stranger's files from overwriting the first
    // set.
    HttpClientTlsTest() : certs(MakeTestCerts(folder.Path())), stranger(MakeTestCerts(folder.Path(), "stranger-")) {}
    // The extra CA is static state of the client and would otherwise leak into later tests.
    ~HttpClientTlsTest() override { engine::HttpClient::SetExtraCaFile({}); }

    std::shared_ptr<engine::HttpExchange> Fetch() {
        auto x = engine::HttpClient::Get().Send({.url = service.Url("/brinequay.json"), .timeoutSeconds = 10});
        // 5000 rounds of at least 2 ms cover the 10 s request timeout. The exchange is returned
        // even when unfinished, so callers check it.
        for (int i = 0; i < 5000 && !x->Done(); ++i) {
            engine::HttpClient::Get().Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return x;
    }

    // The order matters: certs needs the folder, and service needs certs and store. Destruction
    // runs backwards, so the service stops before its store and files go.
    ScratchFolder folder;
    TestCerts certs, stranger;
    std::unique_ptr<RecordStore> store = OpenStore("sqlite", folder.Path());
    RunningService service{{.certFile = certs.certFile.string(),
                            .keyFile = certs.keyFile.string(),
                            .salt = "Tst0Salt99",
                            .keepAliveSeconds = 1},
                           *store};
};

TEST_F(HttpClientTlsTest, TheExtraAuthorityMakesTheServiceTrusted) {
    engine::HttpClient::SetExtraCaFile(certs.caFile);
    auto x = Fetch();
    ASSERT_TRUE(x->Succeeded()) << x->Error();
    EXPECT_NE(x->Body().find("groupsInfo"), std::string::npos);
}

TEST_F(HttpClientTlsTest, AnUntrustedCertificateFailsTheExchange) {
    // First no extra CA at all, then a well-formed one that did not sign this server.
    for (const std::filesystem::path& ca : {std::filesystem::path(), stranger.caFile}) {
        engine::HttpClient::SetExtraCaFile(ca);
        auto x = Fetch();
        ASSERT_TRUE(x->Done()) << ca;
        EXPECT_FALSE(x->Succeeded()) << ca;
        // A timeout or a refused connection must not count as a rejected certificate.
        EXPECT_NE(x->Error().find("SSL"), std::string::npos) << x->Error();
    }
}

}  // namespace
