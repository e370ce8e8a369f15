#pragma once
// Client of the optional remote save service: finds the service through the configuration
// document, loads the player's remote record and stores it, in signed JSON envelopes sent
// through HttpManager. With SERVER_OPEN off every operation succeeds at once and nothing
// touches the network. Main thread only; callbacks come later from the HTTP queue.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class ServerAsk {
public:
    struct ReqUserData {
        std::string openid;
        std::int64_t timestamp = 0;
        std::string sign;
        std::string data;
    };
    struct RspUserData {
        int ret = 0;
        std::string msg;
    };
    struct RspConfigItem {
        int GroupID = 0;
        std::vector<std::uint32_t> allow_nums;
        std::vector<std::string> groud_url;
    };
    struct RspConfigData {
        std::uint32_t modnum = 0;
        std::vector<RspConfigItem> groupsInfo;
    };

    static ServerAsk& Single();

    static constexpr const char* gameId = "kelpmoor";
    /// The same configuration document on three hosts (build settings).
    std::array<std::string, 3> cfgUrls;
    bool SERVER_OPEN = false;
    std::string cfgurl;
    std::string apiurl;
    /// Save service URLs gathered from configuration documents; never emptied.
    std::vector<std::string> urls;

    const std::string& OpenId() const { return openId; }
    void SetOpenId(const std::string& id) { openId = id; }

    void GetConfigUrl(std::function<void()> success, std::function<void(const std::string&)> fail);
    /// `success` receives the stored record's JSON text (empty when none, or with the switch off).
    void GetData(std::function<void(const std::string&)> success, std::function<void(const std::string&)> fail);
    /// Stores `json` remotely behind the waiting indicator. An empty record or an unknown
    /// service URL is only logged; then neither callback runs.
    void UpdateData(const std::string& json, std::function<void()> success, std::function<void()> fail);
    /// UpdateData without the waiting indicator, for uploads that must not stop play.
    void UpdateDataQuietly(const std::string& json, std::function<void()> success, std::function<void()> fail);

    static std::int64_t GetNowTimeMilliseconds();
    /// Lower-case hexadecimal MD5 of the UTF-8 bytes; empty for an empty text.
    static std::string MD5(const std::string& str);
    /// MD5(openid + decimal timestamp + MD5(openid + salt)), the envelope's signature.
    static std::string Sign(const std::string& openid, std::int64_t timestamp, const std::string& salt);
    /// The signed envelope for payload `dt`, keys in the order openid, timestamp, sign, data.
    std::string ReqJson(const std::string& dt) const;

    /// The configuration document read from `body`, or nullopt when it is not one.
    static std::optional<RspConfigData> ParseConfig(const std::string& body);
    /// The group key of `openId` under `modnum` (the code of its last UTF-16 unit).
    static std::uint32_t GroupKey(const std::string& openId, std::uint32_t modnum);

    /// The last failure text any operation met, for the driver's state; empty when none.
    std::string lastError;

private:
    ServerAsk();
    void SendRecord(const std::string& json, bool showWait, std::function<void()> success, std::function<void()> fail);
    void Failed(const std::string& error);

    std::string openId;
};
