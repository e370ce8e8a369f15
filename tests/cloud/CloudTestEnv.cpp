/*
 * Sets up what the save service tests run against: a temporary folder, a SQLite or PostgreSQL
 * store, and a service on a thread of its own. StoreKinds picks the kinds and OpenStore opens one
 * of them. The store stays with the caller, who must keep it alive longer than the RunningService
 * that was given a reference to it. Setup that fails throws, so a test never goes on with half an
 * environment.
 */
#include "CloudTestEnv.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include "Envelope.h"
#include "PostgresStore.h"
#include "SqliteStore.h"

ScratchFolder::ScratchFolder() {
    char pattern[] = "/tmp/kelpmoor-cloud-XXXXXX";
    // mkdtemp replaces the X's in place, so the pattern has to be a writable array.
    if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp");
    path = pattern;
}

ScratchFolder::~ScratchFolder() {
    // With an error code, remove_all reports file errors without throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string TestPostgres() {
    const char* conninfo = std::getenv("KELPMOOR_TEST_PG");
    return conninfo ? conninfo : "";
}

std::vector<std::string> StoreKinds() {
    std::vector<std::string> kinds{"sqlite"};
    if (!TestPostgres().empty()) kinds.push_back("postgres");
    return kinds;
}

std::unique_ptr<RecordStore> OpenStore(const std::string& kind, const std::filesystem::path& folder, int history) {
    std::string error;
    std::unique_ptr<RecordStore> store;
    if (kind == "sqlite") {
        store = SqliteStore::Open(folder / "cloud.db", history, error);
    } else {
        store = PostgresStore::Open(TestPostgres(), 4, history, error);
    }
    if (!store) throw std::runtime_error(kind + " store: " + error);
    return store;
}

RunningService::RunningService(ServiceSettings settings, RecordStore& store) : service(std::move(settings), store) {
    std::string error;
    if (!service.Bind(error)) throw std::runtime_error(error);
    // Binding comes first, so a failure throws before there is a thread to join.
    thread = std::thread([this] { service.Serve(); });
    while (!service.Running()) std::this_thread::yield();
}

RunningService::~RunningService() {
    // Serve has to return before join can.
    service.Stop();
    thread.join();
}

std::string MakeEnvelope(const std::string& openid, std::int64_t timestampMs, const std::string& data,
                         const std::string& salt) {
    nlohmann::ordered_json json;
    json["openid"] = openid;
    json["timestamp"] = timestampMs;
    json["sign"] = SignEnvelope(openid, timestampMs, salt);
    json["data"] = data;
    return json.dump();
}

std::string UniquePlayer(const std::string& name) {
    // One PostgreSQL server serves every test of a run: players never repeat across tests.
    static const std::int64_t run = NowMs();
    static int counter = 0;
    return "kelpmoor+" + name + "-" + std::to_string(run) + "-" + std::to_string(++counter);
}

std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
