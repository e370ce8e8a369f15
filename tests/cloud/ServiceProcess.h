#pragma once
// The real kelpmoor-cloud executable on 127.0.0.1 with a SQLite file, for the end-to-end and
// kill tests.
#include <filesystem>
#include <memory>
#include <string>

#include "Subprocess.h"
#include "TestCa.h"

class ServiceProcess {
public:
    /// Starts the service on `port` (0: a free one) with its store in `folder`.
    ServiceProcess(const std::filesystem::path& folder, const TestCerts& certs, int port = 0);
    int Port() const { return port; }
    std::string Url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port) + path; }
    /// SIGKILL: no chance to flush anything.
    void Kill();

private:
    std::unique_ptr<Subprocess> process;
    int port = 0;
};
