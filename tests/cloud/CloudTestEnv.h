#pragma once
// What the save service tests share: a scratch folder, the stores under test, and a
// service running in-process over loopback TLS with a CA made for the test.
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CloudService.h"
#include "RecordStore.h"
#include "TestCa.h"

/// A fresh folder under /tmp, removed with the object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

/// "sqlite" always; "postgres" too when KELPMOOR_TEST_PG names a server (with_postgres.sh).
std::vector<std::string> StoreKinds();
/// A store of that kind, a new file in `folder` for SQLite.
std::unique_ptr<RecordStore> OpenStore(const std::string& kind, const std::filesystem::path& folder, int history = 5);
/// The libpq connection string of the test server, or "".
std::string TestPostgres();

/// CloudService on 127.0.0.1, serving from its own thread until destroyed.
class RunningService {
public:
    RunningService(ServiceSettings settings, RecordStore& store);
    ~RunningService();
    RunningService(const RunningService&) = delete;
    RunningService& operator=(const RunningService&) = delete;
    int Port() const { return service.Port(); }
    std::string Url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(Port()) + path; }
    CloudService& Service() { return service; }

private:
    CloudService service;
    std::thread thread;
};

/// A signed envelope as the game builds it.
std::string MakeEnvelope(const std::string& openid, std::int64_t timestampMs, const std::string& data,
                         const std::string& salt);
std::int64_t NowMs();
/// A cloud id ("kelpmoor+…") used by no other test of this run.
std::string UniquePlayer(const std::string& name);
