/*
 * Prepares the cloud save from the run options. CheckCloudOptions only judges them and returns a
 * message, while SetupCloud applies them without checking again: it sets the addresses and switch
 * on ServerAsk, gives it the player's id and hooks CloudUpload to GameData's save callback.
 * StartCloudClient wraps ServerAsk for the start-up chain and looks it up at each call, so it sees
 * later changes of the switch.
 */
#include "cloud/CloudSetup.h"

#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "cloud/CloudUpload.h"
#include "cloud/ServerAsk.h"
#include "engine/core/Log.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Preferences.h"
#include "save/GameData.h"

namespace {

// Sixteen random bytes as hexadecimal: unguessable, so one player cannot load another's record
// by trying ids.
std::string NewCloudId() {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) return {};
    // The id is the MD5 digest of the bytes, 32 hexadecimal digits, so it would also pass the
    // --cloud-user check.
    return engine::Crypto::Md5Hex(std::string(reinterpret_cast<const char*>(bytes), sizeof bytes));
}

std::string CloudId(const std::string& given) {
    // A given id wins for this run and is not written to the preferences.
    if (!given.empty()) return given;
    std::string id = engine::Preferences::GetString(CloudIdKey);
    if (!id.empty()) return id;
    id = NewCloudId();
    engine::Preferences::SetString(CloudIdKey, id);
    engine::Preferences::Save();
    return id;
}

}  // namespace

std::string CheckCloudOptions(const CloudOptions& o) {
    if (!o.configUrl.empty() && !o.configUrl.starts_with("https://"))
        return "--cloud-config \"" + o.configUrl + "\" is not an https:// address";
    if (!o.caFile.empty()) {
        // With an error_code a failing file query returns false instead of throwing; opening the
        // file then shows that it can be read.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(o.caFile, ec) || !std::ifstream(o.caFile))
            return "--cloud-ca \"" + o.caFile + "\" is not a readable certificate file";
    }
    // An empty id passes, because all_of is true for no characters; CloudId then picks one. "ab-1"
    // passes, "a b" does not.
    const bool plain = std::all_of(o.userId.begin(), o.userId.end(),
                                   [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
    if (!plain || o.userId.size() > 64)
        return "--cloud-user \"" + o.userId + "\" is not 1 to 64 letters, digits, \"_\" or \"-\"";
    return {};
}

void SetupCloud(const CloudOptions& options) {
    ServerAsk& ask = ServerAsk::Single();
    if (!options.configUrl.empty()) {
        // GetConfigUrl draws one of the three slots at random, so all of them must hold the
        // replacement.
        ask.cfgUrls = {options.configUrl, options.configUrl, options.configUrl};
        ask.SERVER_OPEN = true;
    }
    if (!options.caFile.empty()) engine::HttpClient::SetExtraCaFile(options.caFile);
    if (!ask.SERVER_OPEN) return;
    ask.SetOpenId(CloudId(options.userId));
    engine::Log::Info("云存档已打开");
    GameData::Single().onSaved = [](const std::string& json) { CloudUpload::Single().Offer(json); };
}

StartLoading::CloudClient StartCloudClient() {
    return {
        .getConfigUrl = [](auto success,
                           auto fail) { ServerAsk::Single().GetConfigUrl(std::move(success), std::move(fail)); },
        .getData = [](auto success, auto fail) { ServerAsk::Single().GetData(std::move(success), std::move(fail)); },
        .openId = [] { return ServerAsk::Single().OpenId(); },
        .enabled = [] { return ServerAsk::Single().SERVER_OPEN; },
    };
}
