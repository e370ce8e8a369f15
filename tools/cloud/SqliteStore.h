#pragma once
// The embedded store: one SQLite file in WAL mode with synchronous writes, so an acknowledged
// save survives a killed process. One connection behind a mutex: SQLite writes one at a time.
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "RecordStore.h"

struct sqlite3;

class SqliteStore : public RecordStore {
public:
    /// Opens (or creates) `file`; nullptr with the reason in `error` when it cannot.
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& file, int historyLength, std::string& error);
    ~SqliteStore() override;

    GetResult Get(const std::string& openid) override;
    PutResult Put(const std::string& openid, const std::string& data, std::int64_t stamp) override;
    std::vector<StoredRecord> History(const std::string& openid) override;

private:
    SqliteStore(sqlite3* db, int historyLength) : db(db), historyLength(historyLength) {}
    bool Exec(const char* sql);

    sqlite3* db;
    int historyLength;
    std::mutex mutex;
};
