/*
 * Offer sends at once or, while busy, overwrites the waiting record. Both callbacks of an upload
 * lead to Finished, which sends what waits, after a failure too.
 */
#include "cloud/CloudUpload.h"

#include "cloud/ServerAsk.h"
#include "engine/core/Log.h"

CloudUpload& CloudUpload::Single() {
    static CloudUpload single;
    return single;
}

void CloudUpload::Offer(std::string json) {
    if (busy) {
        waiting = std::move(json);
        return;
    }
    Send(std::move(json));
}

void CloudUpload::Send(std::string json) {
    ServerAsk& ask = ServerAsk::Single();
    if (ask.apiurl.empty()) {
        // Saves before the service was found (or after it was lost) stay local only.
        engine::Log::Warning("云存档地址未知，本次保存只在本地");
        return;
    }
    // Set before the call, because with SERVER_OPEN off UpdateDataQuietly runs Finished before it
    // returns; set afterwards, busy would stay true.
    busy = true;
    ask.UpdateDataQuietly(
        json, [this] { Finished(true); }, [this] { Finished(false); });
}

void CloudUpload::Finished(bool ok) {
    busy = false;
    ++(ok ? sent : failed);
    if (!waiting) return;
    std::string next = std::move(*waiting);
    waiting.reset();
    Send(std::move(next));
}
