/*
 * Talks to the save service in two stages. GetConfigUrl fetches a configuration document, turns
 * the player's id into a group key and takes apiurl from the matching group. GetData and
 * SendRecord then post signed envelopes from ReqJson to that address, so they need GetConfigUrl to
 * have succeeded first. Requests go through HttpManager, whose answers run the lambdas set here;
 * these call the caller's callbacks and leave failure texts in lastError. SetOpenId has to come
 * before both stages, as the id decides the group and is part of each envelope.
 */
#include "cloud/ServerAsk.h"

#include <algorithm>
#include <chrono>

#include "cloud/HttpManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Json.h"
#include "engine/platform/Random.h"
#include "localization/Localised.h"
#include "ui/Tips.h"

namespace {

constexpr const char* kSalt = KELPMOOR_SIGN_SALT;
constexpr const char* kWaitText = "waiting...";
// A record is a few KB; anything far beyond that is not an answer of ours.
constexpr std::size_t kMaxAnswerBytes = 1u << 20;

// Leaves both callbacks empty for the caller to set before queuing; the timeout stays at
// HttpBase's 15 seconds.
HttpManager::HttpBase JsonPost(const std::string& url, std::string body) {
    return HttpManager::HttpBase{.url = url,
                                 .data = std::move(body),
                                 .httpType = HttpManager::HttpType::POST,
                                 .headers = {{"Content-Type", "application/json"}}};
}

// The last code point of UTF-8 text as its last UTF-16 unit; malformed tails count byte-wise.
std::uint32_t LastUtf16Unit(const std::string& text) {
    if (text.empty()) return 0;
    // Steps back over continuation bytes (10xxxxxx) to the lead byte, three steps at most, since a
    // UTF-8 code point has up to four bytes. For "é" (C3 A9) start lands on C3, n is 2 and cp
    // becomes 0xE9.
    std::size_t start = text.size() - 1;
    while (start > 0 && text.size() - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data() + start);
    const std::size_t n = text.size() - start;
    std::uint32_t cp = p[0];
    if (n == 2 && (p[0] & 0xE0) == 0xC0)
        cp = ((p[0] & 0x1Fu) << 6) | (p[1] & 0x3Fu);
    else if (n == 3 && (p[0] & 0xF0) == 0xE0)
        cp = ((p[0] & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
    else if (n == 4 && (p[0] & 0xF8) == 0xF0)
        cp = ((p[0] & 0x07u) << 18) | ((p[1] & 0x3Fu) << 12) | ((p[2] & 0x3Fu) << 6) | (p[3] & 0x3Fu);
    else
        cp = static_cast<unsigned char>(text.back());
    // Above U+FFFF, UTF-16 uses a surrogate pair whose low half is the last unit. U+1F41F gives
    // 0xF41F after the subtraction, its low ten bits are 0x1F, and the result is 0xDC1F.
    if (cp > 0xFFFF) return 0xDC00 + ((cp - 0x10000) & 0x3FF);
    return cp;
}

// Returns false when the key holds a value of the wrong type; out then keeps its old value,
// because get throws before the assignment.
template <typename T>
bool ReadField(const engine::Json& object, const char* key, T& out) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return true;  // absent: the default stays
    try {
        out = it->template get<T>();
        return true;
    } catch (const engine::Json::exception&) {
        return false;
    }
}

}  // namespace

ServerAsk& ServerAsk::Single() {
    static ServerAsk single;
    return single;
}

ServerAsk::ServerAsk()
    : cfgUrls{KELPMOOR_CONFIG_URL_1, KELPMOOR_CONFIG_URL_2, KELPMOOR_CONFIG_URL_3},
      SERVER_OPEN(KELPMOOR_SERVER_OPEN != 0) {}

void ServerAsk::Failed(const std::string& error) { lastError = error; }

std::optional<ServerAsk::RspConfigData> ServerAsk::ParseConfig(const std::string& body) {
    if (body.size() > kMaxAnswerBytes) return std::nullopt;
    const auto json = engine::ParseJson(body);
    if (!json || !json->is_object()) return std::nullopt;
    RspConfigData config;
    // Read as 64 bits and range-checked before narrowing; converted straight to 32 bits,
    // 4294967296 would become 0 and pass for a real value.
    std::int64_t modnum = 0;
    if (!ReadField(*json, "modnum", modnum) || modnum < 0 || modnum > 0xFFFFFFFFll) return std::nullopt;
    config.modnum = static_cast<std::uint32_t>(modnum);
    const auto groups = json->find("groupsInfo");
    // A document without groups is still valid here; GetConfigUrl then finds no address in it and
    // reports the key.
    if (groups == json->end() || groups->is_null()) return config;
    if (!groups->is_array()) return std::nullopt;
    // One malformed group rejects the whole document; it is not skipped.
    for (const auto& g : *groups) {
        if (!g.is_object()) return std::nullopt;
        RspConfigItem item;
        std::vector<std::int64_t> allow;
        if (!ReadField(g, "GroupID", item.GroupID) || !ReadField(g, "allow_nums", allow) ||
            !ReadField(g, "groud_url", item.groud_url))
            return std::nullopt;
        for (std::int64_t n : allow) {
            if (n < 0 || n > 0xFFFFFFFFll) return std::nullopt;
            item.allow_nums.push_back(static_cast<std::uint32_t>(n));
        }
        config.groupsInfo.push_back(std::move(item));
    }
    return config;
}

// An id ending in "7" has code 55, so modnum 10 gives key 5. A modnum of 0, which is also the
// default when the document has none, skips the division and leaves 55.
std::uint32_t ServerAsk::GroupKey(const std::string& id, std::uint32_t modnum) {
    const std::uint32_t code = LastUtf16Unit(id);
    return modnum != 0 ? code % modnum : code;
}

void ServerAsk::GetConfigUrl(std::function<void()> success, std::function<void(const std::string&)> fail) {
    // Drawn once and then kept, so later calls ask the same address.
    if (cfgurl.empty()) cfgurl = cfgUrls[static_cast<std::size_t>(engine::Random::Range(0, 3))];
    engine::Log::Info("<color=#00FFFF>测试模式：RUN_DEBUG</color>");
    engine::Log::Info("配置地址: {}", cfgurl);
    // Cleared before the request, so until a new address is chosen CloudUpload and SendRecord find
    // none and send nothing.
    apiurl.clear();
    if (!SERVER_OPEN) {
        if (success) success();
        return;
    }
    HttpManager::Request({
        .url = cfgurl,
        .onComplete =
            [this, success, fail](const HttpManager::DownloadHandler& response) {
                engine::Log::Info("[GetConfigUrl] {}", response.text.substr(0, 4096));
                const auto config = ParseConfig(response.text);
                if (!config) {
                    Failed("服务器配置解析错误");
                    if (fail) fail(Localised("server_badconfig", "服务器配置解析错误"));
                    return;
                }
                const std::uint32_t key = GroupKey(openId, config->modnum);
                // The first group that lists the key decides. With key 5, a group allowing 0, 1
                // and 2 is passed over, one allowing 5 is taken, and later groups are not looked
                // at.
                for (const auto& group : config->groupsInfo) {
                    if (std::find(group.allow_nums.begin(), group.allow_nums.end(), key) == group.allow_nums.end())
                        continue;
                    urls.insert(urls.end(), group.groud_url.begin(), group.groud_url.end());
                    if (!urls.empty())
                        apiurl =
                            urls[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(urls.size())))];
                    break;
                }
                // With no matching group apiurl is still empty and fails this test too, so that
                // case and an address of another scheme share one error, which carries the key.
                if (apiurl.starts_with("https://")) {
                    if (success) success();
                    return;
                }
                // lastError gets this fixed text, while the caller gets the Localised one.
                const std::string error = "服务器配置错误：" + std::to_string(key);
                Failed(error);
                if (fail) fail(Localised("server_nogroup", "服务器配置错误：") + std::to_string(key));
            },
        .onError =
            [this, fail](const std::string& error) {
                engine::Log::Error("{}", error);
                Failed(error);
                if (fail) fail(error);
            },
        .headers = {{"Content-Type", "application/json"}},
    });
}

void ServerAsk::GetData(std::function<void(const std::string&)> success, std::function<void(const std::string&)> fail) {
    if (!SERVER_OPEN) {
        engine::Log::Info("<color=#00FFFF>云存储没有打开：SERVER_OPEN</color>");
        if (success) success("");
        return;
    }
    HttpManager::HttpBase request = JsonPost(apiurl + "?cmd=TCget", ReqJson(""));
    request.onComplete = [this, success, fail](const HttpManager::DownloadHandler& response) {
        // The size is checked first, so an oversized body is never parsed and takes the same path
        // as broken JSON.
        const auto json = response.text.size() <= kMaxAnswerBytes ? engine::ParseJson(response.text) : std::nullopt;
        RspUserData rsp;
        if (!json || !json->is_object() || !ReadField(*json, "ret", rsp.ret) || !ReadField(*json, "msg", rsp.msg)) {
            // Not an answer of the save service: the retry dialog says so instead of a record.
            const std::string error = "存档服务应答无法解析";
            engine::Log::Error("[GetData] {}", error);
            Failed(error);
            if (fail) fail(Localised("server_badanswer", error));
            return;
        }
        // Missing fields keep their defaults, so an answer of {} counts as ret 0 and reaches
        // success with an empty record.
        if (rsp.ret != 0) {
            const std::string error = "错误代码：" + std::to_string(rsp.ret);
            Failed(error);
            if (fail) fail(Localised("errorcode", "错误代码：") + std::to_string(rsp.ret));
            return;
        }
        if (success) success(rsp.msg);
    };
    request.onError = [this, fail](const std::string& error) {
        engine::Log::Error("{}", error);
        Failed(error);
        if (fail) fail(error);
    };
    HttpManager::Request(std::move(request));
}

void ServerAsk::UpdateData(const std::string& json, std::function<void()> success, std::function<void()> fail) {
    SendRecord(json, true, std::move(success), std::move(fail));
}

void ServerAsk::UpdateDataQuietly(const std::string& json, std::function<void()> success, std::function<void()> fail) {
    SendRecord(json, false, std::move(success), std::move(fail));
}

void ServerAsk::SendRecord(const std::string& json, bool showWait, std::function<void()> success,
                           std::function<void()> fail) {
    if (!SERVER_OPEN) {
        engine::Log::Info("云存储没有打开：SERVER_OPEN");
        if (success) success();
        return;
    }
    if (json.empty()) return engine::Log::Error("UpdateData json 为空");
    if (apiurl.empty()) return engine::Log::Error("UpdateData apiurl 未配置");
    // Tips is looked up at each call, since the answer comes later and there may be no panel by
    // then.
    auto wait = [showWait](bool show) {
        if (Tips* tips = Tips::single(); tips && showWait) tips->ShowWait(show, kWaitText);
    };
    // Shown after the early returns, because it is the request's callbacks that hide it again.
    wait(true);
    std::string envelope = ReqJson(json);
    const std::string url = apiurl + "?cmd=TCset";
    engine::Log::Info("UpdateData [POST] {} [size:{:.2f} KB]", url, static_cast<double>(envelope.size()) / 1024.0);
    HttpManager::HttpBase request = JsonPost(url, std::move(envelope));
    request.onComplete = [wait, success](const HttpManager::DownloadHandler& response) {
        wait(false);
        engine::Log::Info("完成{}", response.text.substr(0, 4096));
        if (success) success();
    };
    request.onError = [this, wait, fail](const std::string& error) {
        wait(false);
        engine::Log::Info("失败{}", error);
        Failed(error);
        if (fail) fail();
    };
    HttpManager::Request(std::move(request));
}

std::int64_t ServerAsk::GetNowTimeMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string ServerAsk::MD5(const std::string& str) { return str.empty() ? std::string() : engine::Crypto::Md5Hex(str); }

// For openid "kelpmoor+ab" and timestamp 1000 the outer text is "kelpmoor+ab1000" followed by the
// 32 digits of the inner digest.
std::string ServerAsk::Sign(const std::string& openid, std::int64_t timestamp, const std::string& salt) {
    return MD5(openid + std::to_string(timestamp) + MD5(openid + salt));
}

std::string ServerAsk::ReqJson(const std::string& dt) const {
    ReqUserData req;
    req.openid = std::string(gameId) + "+" + openId;
    // The time is taken once, then both signed and sent; a second reading could differ and the
    // signature would not match the envelope.
    req.timestamp = GetNowTimeMilliseconds();
    req.data = dt;
    req.sign = Sign(req.openid, req.timestamp, kSalt);
    engine::Json json = engine::Json::object();
    json["openid"] = req.openid;
    json["timestamp"] = req.timestamp;
    json["sign"] = req.sign;
    // The record travels as a JSON string with its quotes escaped, not as a nested object.
    json["data"] = req.data;
    // Replacement characters for broken UTF-8 rather than an exception from the writer.
    return json.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}
