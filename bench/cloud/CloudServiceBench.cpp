// The save service under a bounded local load: 20,000 TCset requests of 20 KB records over 32
// keep-alive TLS connections to 127.0.0.1, for each store. Reports requests per second and the
// 50th and 99th percentile latency. PostgreSQL runs when KELPMOOR_TEST_PG names a server:
//   bash tests/cloud/with_postgres.sh build/bench/bench_cloud --benchmark_filter=Service
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "CloudService.h"
#include "Envelope.h"
#include "PostgresStore.h"
#include "SqliteStore.h"
#include "TestCa.h"

namespace {

// Starts the save service over a fresh store in a scratch folder or on a PostgreSQL server, then
// has one client thread per connection post signed records one after another. Each thread times
// its own requests, and the merged, sorted times give the percentiles. The setup must run in
// order: certificates, store, bind, serve, and clients only once the service reports that it is
// running.
constexpr int kRequests = 20000;
constexpr int kConnections = 32;
constexpr const char* kSalt = "BenchSalt0";

std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The signature covers the openid, the stamp and the salt but not the data, so the salt here must
// be the one the service is given. The record goes in as a string, so its quotes are escaped a
// second time by the dump.
std::string Envelope(const std::string& openid, std::int64_t stamp, const std::string& data) {
    nlohmann::ordered_json j;
    j["openid"] = openid;
    j["timestamp"] = stamp;
    j["sign"] = SignEnvelope(openid, stamp, kSalt);
    j["data"] = data;
    return j.dump();
}

void ServiceLoad(benchmark::State& state, const std::string& kind) {
    const char* pg = std::getenv("KELPMOOR_TEST_PG");
    // Checked before anything is created, since the postgres branch below passes this pointer
    // straight to the store.
    if (kind == "postgres" && !pg) {
        state.SkipWithError("KELPMOOR_TEST_PG is not set: run under tests/cloud/with_postgres.sh");
        return;
    }
    char pattern[] = "/tmp/kelpmoor-bench-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    const TestCerts certs = MakeTestCerts(folder);
    std::string error;
    std::unique_ptr<RecordStore> store;
    if (kind == "sqlite")
        store = SqliteStore::Open(folder / "bench.db", 5, error);
    else
        store = PostgresStore::Open(pg, kConnections, 5, error);
    if (!store) {
        state.SkipWithError(error.c_str());
        return;
    }
    CloudService service({.certFile = certs.certFile.string(),
                          .keyFile = certs.keyFile.string(),
                          .salt = kSalt,
                          .threads = kConnections},
                         *store);
    // Bound on this thread, so a failure can be reported before any thread starts and the clients
    // can ask for the port.
    if (!service.Bind(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::thread serving([&] { service.Serve(); });
    while (!service.Running()) std::this_thread::yield();
    const std::string record = nlohmann::json{{"pad", std::string(20 * 1024, 'r')}}.dump();
    // A PostgreSQL server does not go away with the scratch folder, so the player names carry the
    // start time to keep clear of an earlier run's records.
    const std::string run = std::to_string(NowMs());

    for (auto _ : state) {
        // One vector per connection, written by that thread alone, so only the failure count has
        // to be atomic.
        std::vector<std::vector<double>> latencies(kConnections);
        std::atomic<int> failures{0};
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::thread> clients;
        for (int c = 0; c < kConnections; ++c) {
            clients.emplace_back([&, c] {
                httplib::SSLClient client("127.0.0.1", service.Port());
                client.set_ca_cert_path(certs.caFile.c_str());
                client.enable_server_certificate_verification(true);
                client.set_keep_alive(true);
                std::int64_t stamp = 0;
                // 20,000 over 32 is 625 requests each, with no remainder.
                for (int i = 0; i < kRequests / kConnections; ++i) {
                    // Each connection saves for its own ten players in turn.
                    const std::string player =
                        "kelpmoor+bench" + run + "-" + std::to_string(c) + "-" + std::to_string(i % 10);
                    // Strictly rising even when two requests fall in the same millisecond or the
                    // system clock steps back.
                    stamp = std::max(stamp + 1, NowMs());
                    const auto t0 = std::chrono::steady_clock::now();
                    auto res = client.Post("/api?cmd=TCset", Envelope(player, stamp, record), "application/json");
                    // The client connects on its first post, so that sample includes the TLS
                    // handshake. Failed requests are timed too.
                    latencies[c].push_back(
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
                    if (!res || res->body != R"({"ret":0,"msg":""})") ++failures;
                }
            });
        }
        for (auto& t : clients) t.join();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::vector<double> all;
        for (const auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
        std::sort(all.begin(), all.end());
        state.SetIterationTime(seconds);
        state.counters["requests_per_s"] = static_cast<double>(all.size()) / seconds;
        state.counters["p50_ms"] = all[all.size() / 2];
        // With 20,000 samples this is index 19,800, and the median above is index 10,000.
        state.counters["p99_ms"] = all[all.size() * 99 / 100];
        state.counters["failures"] = failures.load();
    }
    // Serve holds its thread until the service is stopped, so this must come before the join.
    service.Stop();
    serving.join();
    std::filesystem::remove_all(folder);
}

BENCHMARK_CAPTURE(ServiceLoad, sqlite, std::string("sqlite"))->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(ServiceLoad, postgres, std::string("postgres"))
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
