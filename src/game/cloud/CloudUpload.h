#pragma once
// Sends the record to the save service after every local save, without stopping play: at most
// one upload runs at a time, and a newer record replaces one still waiting, so the service
// always ends up with the latest save. A failed upload is logged; the next save carries the
// whole record again. Main thread only.
#include <optional>
#include <string>

class CloudUpload {
public:
    static CloudUpload& Single();

    /// Queues `json` (the record as just saved) for upload.
    void Offer(std::string json);

    bool Busy() const { return busy; }
    bool HasWaiting() const { return waiting.has_value(); }
    int Sent() const { return sent; }
    int Failed() const { return failed; }

private:
    CloudUpload() = default;
    void Send(std::string json);
    void Finished(bool ok);

    bool busy = false;
    std::optional<std::string> waiting;
    int sent = 0;
    int failed = 0;
};
