/*
 * Keeps each player's current save and a bounded trail of replaced ones in two PostgreSQL tables.
 * Open connects the whole pool and creates the tables; after that Get, Put and History each borrow
 * a connection through a Lease and hand it back when their scope ends. The mutex guards only the
 * idle list, so queries of different threads run side by side, and a thread that finds no idle
 * connection waits for one. Put works in one transaction, so a new save and the version it pushes
 * into history appear together or not at all.
 */
#include "PostgresStore.h"

#include <libpq-fe.h>

#include <array>

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS records (openid TEXT PRIMARY KEY, data TEXT NOT NULL, stamp BIGINT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS history (id BIGSERIAL PRIMARY KEY, openid TEXT NOT NULL,"
    " data TEXT NOT NULL, stamp BIGINT NOT NULL);"
    "CREATE INDEX IF NOT EXISTS history_openid ON history (openid, id);";

// A query result that clears itself.
class Result {
public:
    explicit Result(PGresult* r) : r(r) {}
    ~Result() { PQclear(r); }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;

    bool Ok() const {
        const auto s = PQresultStatus(r);
        return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK;
    }
    int Rows() const { return PQntuples(r); }
    std::string Text(int row, int column) const { return PQgetvalue(r, row, column); }
    std::int64_t Int(int row, int column) const { return std::stoll(PQgetvalue(r, row, column)); }
    int Affected() const { return std::atoi(PQcmdTuples(r)); }

private:
    PGresult* r;
};

// Parameters always travel apart from the statement text: player ids never become SQL.
template <std::size_t N>
Result Query(pg_conn* c, const char* sql, const std::array<std::string, N>& params) {
    // These pointers borrow from `params`, which outlives the blocking call. No parameter types
    // are given, so the server infers them or follows the casts in the SQL; the final 0 asks for
    // results as text, which Text and Int read.
    std::array<const char*, N> values{};
    for (std::size_t i = 0; i < N; ++i) values[i] = params[i].c_str();
    return Result(PQexecParams(c, sql, static_cast<int>(N), nullptr, values.data(), nullptr, nullptr, 0));
}

Result Exec(pg_conn* c, const char* sql) { return Result(PQexec(c, sql)); }

}  // namespace

// Borrows one connection of the pool for a scope; a broken one is reset on return.
class PostgresStore::Lease {
public:
    explicit Lease(PostgresStore& store) : store(store) {
        std::unique_lock lock(store.mutex);
        store.available.wait(lock, [&] { return !store.idle.empty(); });
        conn = store.idle.back();
        store.idle.pop_back();
    }
    ~Lease() {
        // Reset before taking the lock: reconnecting can be slow and must not hold up other
        // threads. A connection that stays broken still goes back, and the reset is tried again
        // after its next use.
        if (PQstatus(conn) != CONNECTION_OK) PQreset(conn);
        std::lock_guard lock(store.mutex);
        store.idle.push_back(conn);
        store.available.notify_one();
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    pg_conn* Get() const { return conn; }

private:
    PostgresStore& store;
    pg_conn* conn = nullptr;
};

// `all` is declared before `idle` in the class, so it copies `pool` before the move empties it.
// With the members swapped, the destructor would have no connections to close.
PostgresStore::PostgresStore(std::vector<pg_conn*> pool, int historyLength)
    : all(pool), idle(std::move(pool)), historyLength(historyLength) {}

std::unique_ptr<PostgresStore> PostgresStore::Open(const std::string& conninfo, int connections, int historyLength,
                                                   std::string& error) {
    std::vector<pg_conn*> pool;
    auto closeAll = [&pool] {
        for (pg_conn* c : pool) PQfinish(c);
    };
    // Even 0 or a negative count opens one connection: the schema step uses the front of the pool,
    // and a Lease on an empty pool would wait forever.
    for (int i = 0; i < std::max(1, connections); ++i) {
        pg_conn* c = PQconnectdb(conninfo.c_str());
        // Pooled before its status is checked, because a failed connection needs PQfinish too and
        // closeAll walks only the pool.
        pool.push_back(c);
        // "already exists, skipping" and the like are no news to an operator.
        PQsetNoticeProcessor(
            c, [](void*, const char*) {}, nullptr);
        if (PQstatus(c) != CONNECTION_OK) {
            error = std::string("PostgreSQL: ") + PQerrorMessage(c);
            closeAll();
            return nullptr;
        }
    }
    if (Result r = Exec(pool.front(), kSchema); !r.Ok()) {
        error = std::string("PostgreSQL: ") + PQerrorMessage(pool.front());
        closeAll();
        return nullptr;
    }
    return std::unique_ptr<PostgresStore>(new PostgresStore(std::move(pool), historyLength));
}

PostgresStore::~PostgresStore() {
    for (pg_conn* c : all) PQfinish(c);
}

GetResult PostgresStore::Get(const std::string& openid) {
    Lease lease(*this);
    Result r = Query<1>(lease.Get(), "SELECT data, stamp FROM records WHERE openid = $1", {openid});
    // A failed query leaves `ok` false; a player without a save gives `ok` with no record, so
    // callers can tell the two apart.
    if (!r.Ok()) return {};
    if (r.Rows() == 0) return {.ok = true};
    return {.ok = true, .record = StoredRecord{.data = r.Text(0, 0), .stamp = r.Int(0, 1)}};
}

PutResult PostgresStore::Put(const std::string& openid, const std::string& data, std::int64_t stamp) {
    Lease lease(*this);
    pg_conn* c = lease.Get();
    if (!Exec(c, "BEGIN").Ok()) return PutResult::Failed;
    auto fail = [c](PutResult result) {
        Exec(c, "ROLLBACK");
        return result;
    };
    const std::string stampText = std::to_string(stamp);
    // The row lock makes a second Put for the same player wait here until the first transaction
    // ends, so the stamp compared below cannot change underneath.
    Result current = Query<1>(c, "SELECT stamp FROM records WHERE openid = $1 FOR UPDATE", {openid});
    if (!current.Ok()) return fail(PutResult::Failed);
    if (current.Rows() > 0 && current.Int(0, 0) >= stamp) return fail(PutResult::Stale);
    // The old row must be copied before the upsert overwrites it, and trimming follows so that it
    // counts the copy. With a length of 5 and six rows the oldest goes; with 0 the inner select is
    // empty and every row goes, the fresh copy included.
    if (!Query<1>(c,
                  "INSERT INTO history (openid, data, stamp) SELECT openid, data, stamp FROM records WHERE openid = $1",
                  {openid})
             .Ok() ||
        !Query<2>(c,
                  "DELETE FROM history WHERE openid = $1 AND id NOT IN"
                  " (SELECT id FROM history WHERE openid = $1 ORDER BY id DESC LIMIT $2::int)",
                  {openid, std::to_string(historyLength)})
             .Ok())
        return fail(PutResult::Failed);
    // Two first saves of one player can race past the row lock; the later stamp wins.
    Result put = Query<3>(c,
                          "INSERT INTO records (openid, data, stamp) VALUES ($1, $2, $3::bigint)"
                          " ON CONFLICT (openid) DO UPDATE SET data = excluded.data, stamp = excluded.stamp"
                          " WHERE records.stamp < excluded.stamp",
                          {openid, data, stampText});
    if (!put.Ok()) return fail(PutResult::Failed);
    // No row written means the WHERE clause met a stored stamp at least as late as this one.
    if (put.Affected() == 0) return fail(PutResult::Stale);
    return Exec(c, "COMMIT").Ok() ? PutResult::Stored : PutResult::Failed;
}

std::vector<StoredRecord> PostgresStore::History(const std::string& openid) {
    Lease lease(*this);
    Result r = Query<1>(lease.Get(), "SELECT data, stamp FROM history WHERE openid = $1 ORDER BY id DESC", {openid});
    std::vector<StoredRecord> out;
    if (!r.Ok()) return out;
    for (int i = 0; i < r.Rows(); ++i) out.push_back({.data = r.Text(i, 0), .stamp = r.Int(i, 1)});
    return out;
}
