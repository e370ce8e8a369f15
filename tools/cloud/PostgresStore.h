#pragma once
// The scale-out store: PostgreSQL through libpq, so many stateless service instances can share
// one database. A small pool of connections serves the worker threads.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "RecordStore.h"

struct pg_conn;

class PostgresStore : public RecordStore {
public:
    /// Connects `connections` times with the libpq connection string `conninfo` and creates the
    /// tables when missing; nullptr with the reason in `error` when it cannot.
    static std::unique_ptr<PostgresStore> Open(const std::string& conninfo, int connections, int historyLength,
                                               std::string& error);
    ~PostgresStore() override;

    GetResult Get(const std::string& openid) override;
    PutResult Put(const std::string& openid, const std::string& data, std::int64_t stamp) override;
    std::vector<StoredRecord> History(const std::string& openid) override;

private:
    class Lease;
    PostgresStore(std::vector<pg_conn*> pool, int historyLength);

    std::vector<pg_conn*> all;
    std::vector<pg_conn*> idle;
    int historyLength;
    std::mutex mutex;
    std::condition_variable available;
};
