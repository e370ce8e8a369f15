// The cloud save client: the switch, the group key, the service's answers as the start-up
// dialogs see them, and the signed envelope.
#include "cloud/ServerAsk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <random>
#include <thread>

#include "cloud/HttpManager.h"
#include "core/WorldFixture.h"
#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "platform/LocalHttpServer.h"

namespace {

// Runs the ServerAsk singleton against a local HTTP server whose two routes answer from configBody
// and apiAnswer. A test calls Serve, starts a request, and lets Settle run frames until a callback
// sets its flag. The route handlers and the test body share the answers and posts, so both sides
// take mutex.
class ServerAskTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The singleton outlives the test, so its whole state is copied before the changes below
        // and TearDown puts it back.
        saved = ask;
        ask.SERVER_OPEN = true;
        ask.cfgurl.clear();
        ask.apiurl.clear();
        ask.urls.clear();
        ask.SetOpenId("player-7");
        auto& r = server.Routes();
        r.Get("/brinequay.json", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex);
            res.set_content(configBody, "application/json");
        });
        r.Post("/api", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            // Kept as the cmd parameter, a space and the raw body, such as "TCget {...}"; the
            // prefix checks and the substr in the tests below depend on this form.
            posts.push_back(req.get_param_value("cmd") + " " + req.body);
            res.set_content(apiAnswer, "application/json");
        });
        server.Start();
        // The listener captures this, so TearDown has to remove it by logId before the fixture is
        // gone.
        logId = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override {
        engine::Log::RemoveListener(logId);
        ask = saved;
        WorldTest::TearDown();
    }
    // Sets both answers at once; a test that goes straight to the service passes "" as the config.
    // The default answer is a success with an empty record.
    void Serve(std::string config, std::string answer = "{\"ret\":0,\"msg\":\"\"}") {
        std::lock_guard lock(mutex);
        configBody = std::move(config);
        apiAnswer = std::move(answer);
    }
    // done is a reference to the caller's flag: taken by value, the loop would never see the
    // callback set it. After 2000 rounds it gives up, so a callback that never comes shows as a
    // failed expectation and not as a hang.
    void Settle(const bool& done) {
        for (int i = 0; i < 2000 && !done; ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Runs GetConfigUrl against the local document; the fail text, or "" on success.
    std::string Configure() {
        // With the same address in all three entries, it makes no difference which one is used.
        ask.cfgUrls = {server.Url("/brinequay.json"), server.Url("/brinequay.json"), server.Url("/brinequay.json")};
        bool done = false;
        // "(none)" survives if neither callback runs, which keeps a timeout apart from success,
        // where the text is cleared to "".
        std::string failure = "(none)";
        ask.GetConfigUrl([&] { done = true, failure.clear(); },
                         [&](const std::string& e) { done = true, failure = e; });
        Settle(done);
        return failure;
    }

    // Declared before saved, because members are initialised in this order and saved is copied
    // through this reference.
    ServerAsk& ask = ServerAsk::Single();
    ServerAsk saved = ask;
    LocalHttpServer server;
    std::mutex mutex;
    std::string configBody, apiAnswer;
    std::vector<std::string> posts;
    std::vector<std::string> errors;
    int logId = 0;
};

TEST_F(ServerAskTest, WithTheSwitchOffEverythingSucceedsAtOnceAndNothingIsSent) {
    ask.SERVER_OPEN = false;
    // No frame runs between the calls and the checks, so a count of 3 means the callbacks ran
    // inside the calls themselves.
    int successes = 0;
    std::string record = "unset";
    ask.GetConfigUrl([&] { ++successes; }, [](const std::string&) { FAIL(); });
    ask.GetData([&](const std::string& r) { ++successes, record = r; }, [](const std::string&) { FAIL(); });
    ask.UpdateData(
        "{}", [&] { ++successes; }, [] { FAIL(); });
    EXPECT_EQ(successes, 3);
    EXPECT_EQ(record, "");
    EXPECT_FALSE(HttpManager::httpObj);
    EXPECT_TRUE(HttpManager::httpList.empty());
    // SetUp emptied cfgurl, so a value here shows that GetConfigUrl fills it even with the switch
    // off.
    EXPECT_FALSE(ask.cfgurl.empty());
}

TEST_F(ServerAskTest, TheGroupKeyIsTheLastCharactersCodeModuloModnum) {
    struct Case {
        const char* id;
        std::uint32_t modnum, key;
    };
    // A modnum of 0 leaves the code as it is instead of dividing by it: '7' is 55, which stays 55
    // with 0 and becomes 5 with 10.
    const Case cases[] = {
        {"abc7", 0, 55},        {"abc7", 10, 5},  {"x鱼", 0, 0x9C7C},
        {"x鱼", 7, 0x9C7C % 7}, {"🐟", 0, 0xDC1F},  // the low surrogate is the last UTF-16 unit
    };
    for (const auto& c : cases) EXPECT_EQ(ServerAsk::GroupKey(c.id, c.modnum), c.key) << c.id << " " << c.modnum;
}

TEST_F(ServerAskTest, TheConfigurationDocumentChoosesAGroupsServiceUrl) {
    // The open id ends in '7', code 55, and 55 % 10 = 5, which only group 2 allows. Either of its
    // two URLs may be chosen, so the check on apiurl accepts both.
    Serve(R"({"modnum":10,"groupsInfo":[{"GroupID":1,"allow_nums":[0,1,2,3,4],"groud_url":["https://a.test/api"]},
             {"GroupID":2,"allow_nums":[5,6,7,8,9],"groud_url":["https://b.test/api","https://c.test/api"]}]})");
    EXPECT_EQ(Configure(), "");
    EXPECT_TRUE(ask.apiurl == "https://b.test/api" || ask.apiurl == "https://c.test/api") << ask.apiurl;
    EXPECT_EQ(ask.urls, (std::vector<std::string>{"https://b.test/api", "https://c.test/api"}));
    // A second look gathers the same URLs again: the list is never emptied.
    EXPECT_EQ(Configure(), "");
    EXPECT_EQ(ask.urls.size(), 4u);
}

TEST_F(ServerAskTest, ConfigurationFailuresCarryTheirTexts) {
    struct Case {
        const char* document;
        const char* failure;
    };
    // With modnum 0 the key stays 55, the number in the first text. The first row does allow 55,
    // but its URL is http and not https, and that ends like having no group at all. Wrong types
    // and the negative number count as parse errors. In the last row the NUL ends the C string, so
    // three bytes are served.
    const Case cases[] = {
        {R"({"modnum":0,"groupsInfo":[{"allow_nums":[55],"groud_url":["http://plain.test/api"]}]})",
         "服务器配置错误：55"},
        {R"({"modnum":0,"groupsInfo":[{"allow_nums":[1],"groud_url":["https://other.test/api"]}]})",
         "服务器配置错误：55"},
        {R"({"modnum":0})", "服务器配置错误：55"},
        {"not json", "服务器配置解析错误"},
        {"null", "服务器配置解析错误"},
        {R"({"modnum":"ten"})", "服务器配置解析错误"},
        {R"({"modnum":0,"groupsInfo":[{"allow_nums":[-1]}]})", "服务器配置解析错误"},
        {"\xff\xfe{\x00", "服务器配置解析错误"},
    };
    for (const auto& c : cases) {
        Serve(c.document);
        EXPECT_EQ(Configure(), c.failure) << c.document;
    }
}

TEST_F(ServerAskTest, AnUnreachableConfigurationFailsWithTheClientsText) {
    ask.cfgUrls = {"http://127.0.0.1:1/brinequay.json", "http://127.0.0.1:1/brinequay.json",
                   "http://127.0.0.1:1/brinequay.json"};
    bool done = false;
    std::string failure;
    ask.GetConfigUrl([] { FAIL(); }, [&](const std::string& e) { done = true, failure = e; });
    Settle(done);
    // Leaves out the first letter so that "Connection" and "connect" both match.
    EXPECT_NE(failure.find("onnect"), std::string::npos) << failure;
    EXPECT_EQ(ask.lastError, failure);
}

TEST_F(ServerAskTest, LoadAnswersAsTheStartUpSeesThem) {
    ask.apiurl = server.Url("/api");
    struct Case {
        const char* answer;
        bool ok;
        const char* text;
    };
    // msg is a string that itself holds JSON, so the record comes out with one level of escaping
    // removed. A ret of "0" as text is refused, not converted to a number.
    const Case cases[] = {
        {R"({"ret":0,"msg":"{\"money\":5}"})", true, R"({"money":5})"},
        {R"({"ret":0,"msg":""})", true, ""},
        {R"({"ret":3,"msg":""})", false, "错误代码：3"},
        {"<html>", false, "存档服务应答无法解析"},
        {R"({"ret":"0"})", false, "存档服务应答无法解析"},
    };
    for (const auto& c : cases) {
        Serve("", c.answer);
        bool done = false, ok = false;
        std::string text;
        ask.GetData([&](const std::string& r) { done = ok = true, text = r; },
                    [&](const std::string& e) { done = true, text = e; });
        Settle(done);
        EXPECT_EQ(ok, c.ok) << c.answer;
        EXPECT_EQ(text, c.text) << c.answer;
    }
    std::lock_guard lock(mutex);
    ASSERT_FALSE(posts.empty());
    // The timestamp differs on every run, so only the text before and after it is compared. A load
    // sends empty data.
    EXPECT_TRUE(posts[0].starts_with("TCget {\"openid\":\"kelpmoor+player-7\",\"timestamp\":")) << posts[0];
    EXPECT_TRUE(posts[0].ends_with(",\"data\":\"\"}")) << posts[0];
}

TEST_F(ServerAskTest, AnUploadSendsTheRecordAsTheEnvelopesData) {
    ask.apiurl = server.Url("/api");
    Serve("", R"({"ret":9,"msg":""})");
    bool done = false;
    ask.UpdateData(R"({"money":12})", [&] { done = true; }, [] { FAIL(); });
    Settle(done);
    EXPECT_TRUE(done) << "a refusal by the service still counts as sent";
    std::lock_guard lock(mutex);
    ASSERT_EQ(posts.size(), 1u);
    // Cuts off the "TCset " that the route handler put in front, leaving the JSON body.
    const auto envelope = engine::ParseJson(posts[0].substr(std::string("TCset ").size()));
    ASSERT_TRUE(envelope);
    EXPECT_EQ((*envelope)["data"], R"({"money":12})");
}

TEST_F(ServerAskTest, AnUploadWithoutRecordOrServiceSendsNothingAndCallsNothing) {
    struct Case {
        const char* json;
        bool withService;
        const char* logged;
    };
    // Each row lacks one thing: first the record, then the service URL.
    for (const Case& c : {Case{"", true, "UpdateData json 为空"}, Case{"{}", false, "UpdateData apiurl 未配置"}}) {
        ask.apiurl = c.withService ? server.Url("/api") : "";
        errors.clear();
        ask.UpdateData(
            c.json, [] { FAIL(); }, [] { FAIL(); });
        // Gives a request queued by mistake some frames to start before the lists are checked.
        Frames(3);
        EXPECT_EQ(errors, std::vector<std::string>{c.logged});
    }
    EXPECT_TRUE(HttpManager::httpList.empty());
    std::lock_guard lock(mutex);
    EXPECT_TRUE(posts.empty());
}

TEST_F(ServerAskTest, TheSignatureMatchesAKnownVector) {
    EXPECT_EQ(ServerAsk::Sign("kelpmoor+player-7", 1767225600123, "Tst0Salt99"), "2742d19cc3cb655b9b27a5e632045e03");
    EXPECT_EQ(ServerAsk::MD5("鱼"), "0857fa4e346f38ac6636279bb64cf0d1");
    // Empty input gives an empty string here, not the digest MD5 defines for zero bytes.
    EXPECT_EQ(ServerAsk::MD5(""), "");
}

TEST_F(ServerAskTest, TheEnvelopeKeepsItsKeyOrderAndSignsItsOwnTimestamp) {
    const auto envelope = engine::ParseJson(ask.ReqJson("payload"));
    ASSERT_TRUE(envelope);
    std::vector<std::string> keys;
    for (const auto& [key, value] : envelope->items()) keys.push_back(key);
    // Sorted keys would start with "data", so this also relies on ParseJson keeping the document's
    // order.
    EXPECT_EQ(keys, (std::vector<std::string>{"openid", "timestamp", "sign", "data"}));
    EXPECT_EQ((*envelope)["openid"], "kelpmoor+player-7");
    // Signs again with the timestamp read from the envelope; a fresh clock reading could be a
    // millisecond later and give another signature.
    EXPECT_EQ((*envelope)["sign"],
              ServerAsk::Sign("kelpmoor+player-7", (*envelope)["timestamp"].get<std::int64_t>(), KELPMOOR_SIGN_SALT));
    EXPECT_NEAR(static_cast<double>((*envelope)["timestamp"].get<std::int64_t>()),
                static_cast<double>(ServerAsk::GetNowTimeMilliseconds()), 5000.0);
}

}  // namespace

namespace {

TEST(ServerAskParsing, AnyByteSequenceIsEitherADocumentOrRefused) {
    // The fixed seed makes every run try the same texts, so a failure can be repeated.
    std::mt19937 random(7);
    const std::string seeds[] = {R"({"modnum":10,"groupsInfo":[{"allow_nums":[1],"groud_url":["https://a"]}]})", "{}",
                                 "[]"};
    for (int i = 0; i < 2000; ++i) {
        std::string text = seeds[i % 3];
        // Damage a few bytes of a real document, or make one of noise.
        if (i % 4 == 3) text.assign(static_cast<std::size_t>(random() % 64), '\0');
        // The empty check matters: noise may have length 0, and the modulo would then divide by
        // zero.
        for (int k = 0; k < 3 && !text.empty(); ++k) text[random() % text.size()] = static_cast<char>(random() % 256);
        const auto config = ServerAsk::ParseConfig(text);
        if (config) {
            // Each number takes at least one character of the text, so a longer list could not
            // have come from it.
            for (const auto& g : config->groupsInfo) EXPECT_LE(g.allow_nums.size(), text.size());
        }
    }
}

}  // namespace
