// kelpmoor-cloud: the reference save service for self-hosting and tests.
#include <CLI/CLI.hpp>

#include <csignal>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "CloudService.h"
#include "PostgresStore.h"
#include "SqliteStore.h"

namespace {

// Reads the whole file unchanged, in binary mode. When the file does not open, `out` keeps its old
// value; an empty file succeeds with an empty string.
bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

// Prints the reason and hands back the exit status, so that main can report and leave in one
// return statement.
int Fail(const std::string& message) {
    std::cerr << "kelpmoor-cloud: " << message << "\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"kelpmoor-cloud - the Kelpmoor save service"};
    ServiceSettings s;
    std::string store = "sqlite:kelpmoor-cloud.db";
    std::string saltFile, configFile;
    int history = 5, skewSeconds = 300;
    cli.add_option("--host", s.host, "Address to listen on")->capture_default_str();
    cli.add_option("--port", s.port, "Port; 0 picks a free one")->check(CLI::Range(0, 65535))->capture_default_str();
    cli.add_option("--cert", s.certFile, "PEM certificate chain of the service")->required()->check(CLI::ExistingFile);
    cli.add_option("--key", s.keyFile, "PEM private key of the certificate")->required()->check(CLI::ExistingFile);
    cli.add_option("--store", store, "sqlite:FILE, or postgres:CONNINFO (a libpq connection string)")
        ->capture_default_str();
    cli.add_option("--salt-file", saltFile, "File holding the 10-character signing salt (default: the build's)")
        ->check(CLI::ExistingFile);
    cli.add_option("--config-doc", configFile, "brinequay.json to serve (default: one group pointing here)")
        ->check(CLI::ExistingFile);
    cli.add_option("--public-url", s.publicUrl, "Save URL as players reach it, for the default document");
    cli.add_option("--max-body", s.maxBodyBytes, "Largest request body in bytes")->capture_default_str();
    cli.add_option("--max-skew", skewSeconds, "Seconds an envelope's time may differ from ours")
        ->check(CLI::Range(1, 3600))
        ->capture_default_str();
    cli.add_option("--history", history, "Earlier versions kept per player")
        ->check(CLI::Range(0, 100))
        ->capture_default_str();
    cli.add_option("--threads", s.threads, "Worker threads")->check(CLI::Range(1, 256))->capture_default_str();
    // The macro returns from main by itself on a bad option or --help. The bound variables hold
    // the user's values only after this line, so everything derived from them comes later.
    CLI11_PARSE(cli, argc, argv);
    // Envelope stamps are in milliseconds: the default of 300 seconds becomes 300000.
    s.maxSkewMs = static_cast<std::int64_t>(skewSeconds) * 1000;

    s.salt = KELPMOOR_SIGN_SALT;
    if (!saltFile.empty()) {
        // Editors like to end a file with a line break, so trailing ones are dropped before the
        // length check: ten characters and a newline are 11 bytes and pass as 10. An empty file
        // fails that check.
        if (!ReadFile(saltFile, s.salt)) return Fail("the salt file " + saltFile + " cannot be read");
        while (!s.salt.empty() && (s.salt.back() == '\n' || s.salt.back() == '\r')) s.salt.pop_back();
        if (s.salt.size() != 10) return Fail("the salt in " + saltFile + " is not 10 characters");
    }
    if (!configFile.empty()) {
        if (!ReadFile(configFile, s.configDocument)) return Fail("the document " + configFile + " cannot be read");
        // Parsing without exceptions turns bad JSON into a discarded value. The result serves only
        // as a check; the settings keep the text exactly as read.
        const auto doc = nlohmann::json::parse(s.configDocument, nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) return Fail(configFile + " is not a JSON object");
    }

    std::string error;
    std::unique_ptr<RecordStore> records;
    // The numbers cut off the prefix, colon included: \"sqlite:\" has 7 characters and
    // \"postgres:\" 9, so the default store opens kelpmoor-cloud.db. PostgreSQL gets as many
    // connections as there are worker threads.
    if (store.starts_with("sqlite:"))
        records = SqliteStore::Open(store.substr(7), history, error);
    else if (store.starts_with("postgres:"))
        records = PostgresStore::Open(store.substr(9), s.threads, history, error);
    else
        return Fail("--store \"" + store + "\" is neither sqlite:FILE nor postgres:CONNINFO");
    if (!records) return Fail("the store cannot be opened: " + error);

    // SIGINT and SIGTERM stop the server from a thread of their own.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit the mask, so the signals are blocked before the service and the stopper
    // exist. A thread with them unblocked could take the signal and end the process before sigwait
    // sees it.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // `records` is declared earlier and therefore destroyed later, so the store outlives the
    // service that is given a reference to it.
    CloudService service(s, *records);
    if (!service.Bind(error)) return Fail(error);
    // Stop runs on an ordinary thread rather than in a signal handler, so it is not limited to the
    // few calls a handler may make.
    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        service.Stop();
    });
    stopper.detach();
    // Asks the service for the port, because --port 0 leaves the choice to Bind. std::endl
    // flushes, so a script reading the output sees the line before Serve blocks.
    std::cout << "kelpmoor-cloud listening on https://" << s.host << ":" << service.Port() << std::endl;
    service.Serve();
    return 0;
}
