/*
 * Runs an HTTPS server whose save route passes each request through a command check, then envelope
 * verification, and only then to the record store. Bind must succeed before Serve, because it
 * creates the server, registers the routes and fixes the port that the default configuration
 * document advertises. Protocol failures travel as a code inside the JSON reply, not as an HTTP
 * status.
 */
#include "CloudService.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <iostream>

#include "Envelope.h"

namespace {

// The ordered JSON type keeps "ret" ahead of "msg"; the plain one would sort the keys by name.
std::string Reply(Ret ret, const std::string& msg = "") {
    return nlohmann::ordered_json{{"ret", static_cast<int>(ret)}, {"msg", msg}}.dump();
}

std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

CloudService::CloudService(ServiceSettings s, RecordStore& store) : settings(std::move(s)), store(store) {}

// Defined here because the header only forward-declares SSLServer, and unique_ptr needs the
// complete type to delete it.
CloudService::~CloudService() = default;

bool CloudService::Bind(std::string& error) {
    server = std::make_unique<httplib::SSLServer>(settings.certFile.c_str(), settings.keyFile.c_str());
    if (!server->is_valid()) {
        error = "the certificate " + settings.certFile + " or its key " + settings.keyFile + " cannot be loaded";
        return false;
    }
    // A setting of zero or less still gets one worker. The server takes ownership of the pool that
    // the factory returns.
    const int threads = std::max(1, settings.threads);
    server->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    server->set_payload_max_length(settings.maxBodyBytes);
    server->set_read_timeout(10);
    server->set_write_timeout(10);
    server->set_keep_alive_timeout(settings.keepAliveSeconds);
    server->Get("/brinequay.json", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(ConfigDocument(), "application/json");
    });
    server->Post("/api", [this](const httplib::Request& req, httplib::Response& res) {
        res.set_content(Answer(req.get_param_value("cmd"), req.body, NowMs()), "application/json");
    });
    // Port 0 asks the system for a free port and keeps the number it gives. A fixed port is stored
    // first and replaced by -1 if binding fails, so one test below covers both cases.
    port = settings.port == 0 ? server->bind_to_any_port(settings.host) : settings.port;
    if (settings.port != 0 && !server->bind_to_port(settings.host, settings.port)) port = -1;
    if (port <= 0) {
        error = "cannot listen on " + settings.host + ":" + std::to_string(settings.port);
        return false;
    }
    return true;
}

void CloudService::Serve() { server->listen_after_bind(); }

void CloudService::Stop() {
    // Does nothing before Bind has created the server.
    if (server) server->stop();
}

bool CloudService::Running() const { return server && server->is_running(); }

std::string CloudService::ConfigDocument() const {
    if (!settings.configDocument.empty()) return settings.configDocument;
    const std::string url = settings.publicUrl.empty()
                                ? "https://" + settings.host + ":" + std::to_string(port) + "/api"
                                : settings.publicUrl;
    // Keys 0 to 9 are all the remainders modulo 10, matching "modnum", so the single group covers
    // every key.
    nlohmann::json allKeys = nlohmann::json::array();
    for (int key = 0; key < 10; ++key) allKeys.push_back(key);
    return nlohmann::json{{"modnum", 10},
                          {"groupsInfo", {{{"GroupID", 1}, {"allow_nums", allKeys}, {"groud_url", {url}}}}}}
        .dump();
}

// The time is a parameter, so the result depends only on the arguments, the settings and the
// store. An unknown command is refused before its body is parsed.
std::string CloudService::Answer(const std::string& cmd, const std::string& body, std::int64_t nowMs) {
    if (cmd != "TCget" && cmd != "TCset") return Reply(Ret::UnknownCommand);
    const EnvelopeCheck check = CheckEnvelope(body, settings.salt, nowMs, settings.maxSkewMs);
    if (check.ret != Ret::Ok) return Reply(check.ret);
    const Envelope& e = check.envelope;
    return cmd == "TCget" ? Load(e.openid) : Save(e.openid, e.data, e.timestamp);
}

std::string CloudService::Load(const std::string& openid) {
    const GetResult got = store.Get(openid);
    if (!got.ok) {
        std::cerr << "kelpmoor-cloud: the store failed to read a record\n";
        return Reply(Ret::StoreFailed);
    }
    // A player without a record gets Ok with an empty message, which keeps "nothing saved yet"
    // distinct from a store failure.
    return Reply(Ret::Ok, got.record ? got.record->data : "");
}

std::string CloudService::Save(const std::string& openid, const std::string& data, std::int64_t stamp) {
    // Parsing without exceptions marks bad text as discarded. The parsed value serves only as a
    // check: the store receives the original text, and arrays or bare values are refused.
    const auto record = nlohmann::json::parse(data, nullptr, false);
    if (record.is_discarded() || !record.is_object()) return Reply(Ret::BadRecord);
    switch (store.Put(openid, data, stamp)) {
        case PutResult::Stored: return Reply(Ret::Ok);
        // A save the store reports as stale gets the same code as an envelope outside the time
        // window.
        case PutResult::Stale: return Reply(Ret::OutOfTime);
        case PutResult::Failed: break;
    }
    std::cerr << "kelpmoor-cloud: the store failed to write a record\n";
    return Reply(Ret::StoreFailed);
}
