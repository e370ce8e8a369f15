#pragma once
// Where the save service keeps one record per player plus a short history of the versions it
// replaced. Implementations are safe to call from the server's worker threads at once, and a
// Put that returned Stored is on disk (or committed) before it returns.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct StoredRecord {
    std::string data;
    /// The envelope time stamp (milliseconds) of the save that wrote it.
    std::int64_t stamp = 0;
};

enum class PutResult {
    Stored,
    /// A save with this time stamp or a later one is stored already: a replay or a late copy.
    Stale,
    Failed,
};

struct GetResult {
    bool ok = false;
    std::optional<StoredRecord> record;
};

class RecordStore {
public:
    virtual ~RecordStore() = default;
    virtual GetResult Get(const std::string& openid) = 0;
    virtual PutResult Put(const std::string& openid, const std::string& data, std::int64_t stamp) = 0;
    /// Earlier versions, newest first, at most the history length the store was opened with.
    virtual std::vector<StoredRecord> History(const std::string& openid) = 0;
};
