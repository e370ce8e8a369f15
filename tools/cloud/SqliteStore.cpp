/*
 * Keeps current saves and a bounded history in one SQLite file, reached through a single
 * connection. Open configures the connection and creates the tables; Get, Put and History then
 * take the mutex for their whole run, so one thread's statements cannot land inside another's
 * transaction. Each builds short-lived Statement objects that are finalized on scope exit, and Put
 * wraps its check and its three writes in a transaction that either commits whole or is rolled
 * back.
 */
#include "SqliteStore.h"

#include <sqlite3.h>

namespace {

// A prepared statement that finalizes itself.
class Statement {
public:
    // A failed prepare leaves `stmt` null. Binding to it does nothing, Step then answers
    // SQLITE_ERROR and finalizing null is allowed, so a chain of calls may skip Ok and check only
    // the step's result.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return stmt != nullptr; }
    Statement& Bind(int i, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the string may go away before the step.
        // Parameters count from 1, result columns from 0.
        sqlite3_bind_text(stmt, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int i, std::int64_t value) {
        sqlite3_bind_int64(stmt, i, value);
        return *this;
    }
    int Step() { return stmt ? sqlite3_step(stmt) : SQLITE_ERROR; }
    std::string Text(int column) const {
        // The text is fetched before its byte count, since fetching may convert the value and
        // change its length. SQL NULL becomes an empty string.
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(stmt, column); }

private:
    sqlite3_stmt* stmt = nullptr;
};

// AUTOINCREMENT never hands out an id again, even after trimming, so a higher id is always the
// later version. The index serves the per-player lookups in that order.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS records (openid TEXT PRIMARY KEY, data TEXT NOT NULL, stamp INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS history (id INTEGER PRIMARY KEY AUTOINCREMENT, openid TEXT NOT NULL,"
    " data TEXT NOT NULL, stamp INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS history_openid ON history (openid, id);";

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::filesystem::path& file, int historyLength,
                                               std::string& error) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually returns a handle even when opening fails; it carries the message, so it
        // is read first and closed after.
        error = file.string() + ": " + (db ? sqlite3_errmsg(db) : "cannot open");
        sqlite3_close(db);
        return nullptr;
    }
    // The store owns the handle from here on, so the failure return below closes it through the
    // destructor, after the message has been copied.
    std::unique_ptr<SqliteStore> store(new SqliteStore(db, historyLength));
    sqlite3_busy_timeout(db, 5000);
    // WAL keeps readers off the writer's back; FULL syncs every commit, so an answered save
    // is on disk even if the process or the machine dies right after.
    if (!store->Exec("PRAGMA journal_mode=WAL;") || !store->Exec("PRAGMA synchronous=FULL;") || !store->Exec(kSchema)) {
        error = file.string() + ": " + sqlite3_errmsg(db);
        return nullptr;
    }
    return store;
}

SqliteStore::~SqliteStore() { sqlite3_close(db); }

// Takes no lock itself: Put calls it with the mutex already held, and the mutex is not recursive.
bool SqliteStore::Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

GetResult SqliteStore::Get(const std::string& openid) {
    std::lock_guard lock(mutex);
    Statement q(db, "SELECT data, stamp FROM records WHERE openid = ?1");
    if (!q.Ok()) return {};
    const int rc = q.Bind(1, openid).Step();
    if (rc == SQLITE_DONE) return {.ok = true};
    if (rc != SQLITE_ROW) return {};
    return {.ok = true, .record = StoredRecord{.data = q.Text(0), .stamp = q.Int(1)}};
}

PutResult SqliteStore::Put(const std::string& openid, const std::string& data, std::int64_t stamp) {
    std::lock_guard lock(mutex);
    // IMMEDIATE takes the write lock before the stamp is read, so no other process can save
    // between the comparison and the upsert. That is why the upsert needs no stamp condition of
    // its own.
    if (!Exec("BEGIN IMMEDIATE")) return PutResult::Failed;
    auto fail = [this](PutResult r) {
        Exec("ROLLBACK");
        return r;
    };
    {
        Statement current(db, "SELECT stamp FROM records WHERE openid = ?1");
        const int rc = current.Bind(1, openid).Step();
        if (rc == SQLITE_ROW && current.Int(0) >= stamp) return fail(PutResult::Stale);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) return fail(PutResult::Failed);
    }
    Statement keep(
        db, "INSERT INTO history (openid, data, stamp) SELECT openid, data, stamp FROM records WHERE openid = ?1");
    Statement trim(db,
                   "DELETE FROM history WHERE openid = ?1 AND id NOT IN"
                   " (SELECT id FROM history WHERE openid = ?1 ORDER BY id DESC LIMIT ?2)");
    Statement put(db,
                  "INSERT INTO records (openid, data, stamp) VALUES (?1, ?2, ?3)"
                  " ON CONFLICT (openid) DO UPDATE SET data = excluded.data, stamp = excluded.stamp");
    // The || chain fixes the order: archive the old row, trim, then overwrite. With a history
    // length of 2 and ids 7 and 8 present, the copy becomes 9 and the trim removes 7. A first save
    // copies no rows and still ends in SQLITE_DONE.
    if (keep.Bind(1, openid).Step() != SQLITE_DONE ||
        trim.Bind(1, openid).Bind(2, static_cast<std::int64_t>(historyLength)).Step() != SQLITE_DONE ||
        put.Bind(1, openid).Bind(2, data).Bind(3, stamp).Step() != SQLITE_DONE)
        return fail(PutResult::Failed);
    return Exec("COMMIT") ? PutResult::Stored : fail(PutResult::Failed);
}

std::vector<StoredRecord> SqliteStore::History(const std::string& openid) {
    std::lock_guard lock(mutex);
    std::vector<StoredRecord> out;
    Statement q(db, "SELECT data, stamp FROM history WHERE openid = ?1 ORDER BY id DESC");
    // If the prepare failed, the first step is not a row and the list comes back empty, just as
    // for a player without earlier versions.
    q.Bind(1, openid);
    while (q.Step() == SQLITE_ROW) out.push_back({.data = q.Text(0), .stamp = q.Int(1)});
    return out;
}
