/*
 * Starts the service executable as a child process and waits for the line that announces its
 * address, so a constructed object has a service that says it is listening.
 */
#include "ServiceProcess.h"

#include <signal.h>

#include <stdexcept>

ServiceProcess::ServiceProcess(const std::filesystem::path& folder, const TestCerts& certs, int wanted) {
    process = std::make_unique<Subprocess>(
        std::vector<std::string>{KELPMOOR_CLOUD_EXECUTABLE, "--port", std::to_string(wanted), "--cert",
                                 certs.certFile.string(), "--key", certs.keyFile.string(), "--store",
                                 "sqlite:" + (folder / "service.db").string(), "--threads", "8"},
        folder / "service.log");
    const auto line = process->ReadLine(std::chrono::seconds(20));
    const std::string prefix = "kelpmoor-cloud listening on https://127.0.0.1:";
    if (!line || !line->starts_with(prefix))
        throw std::runtime_error("kelpmoor-cloud did not start: " + line.value_or(""));
    // The port is read from that line because a wanted port of 0 leaves the choice to the service.
    port = std::stoi(line->substr(prefix.size()));
}

void ServiceProcess::Kill() { process->Kill(SIGKILL); }
