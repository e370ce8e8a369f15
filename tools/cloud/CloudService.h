#pragma once
// kelpmoor-cloud's HTTPS front: serves the configuration document "brinequay.json" and answers
// the save protocol's "?cmd=TCget" and "?cmd=TCset" with {"ret":…,"msg":…}. Every envelope is
// verified before anything is read or stored; bodies over the limit are refused unread.
#include <cstdint>
#include <memory>
#include <string>

#include "RecordStore.h"

namespace httplib {
class SSLServer;
}

struct ServiceSettings {
    std::string host = "127.0.0.1";
    /// 0 picks a free port.
    int port = 0;
    std::string certFile;
    std::string keyFile;
    /// The protocol's signing salt, shared with the game's build.
    std::string salt;
    /// The configuration document to serve; empty: one group of every key, pointing here.
    std::string configDocument;
    /// This service's save URL as players reach it; empty: https://host:port/api.
    std::string publicUrl;
    std::size_t maxBodyBytes = 256 * 1024;
    std::int64_t maxSkewMs = 5 * 60 * 1000;
    int threads = 8;
    /// How long an idle client connection is kept open.
    int keepAliveSeconds = 5;
};

class CloudService {
public:
    /// `store` must outlive the service.
    CloudService(ServiceSettings settings, RecordStore& store);
    ~CloudService();
    CloudService(const CloudService&) = delete;
    CloudService& operator=(const CloudService&) = delete;

    /// Loads the certificate and binds; false with the reason in `error`.
    bool Bind(std::string& error);
    /// The bound port (after Bind).
    int Port() const { return port; }
    /// Serves until Stop; returns when stopped.
    void Serve();
    /// Callable from any thread; waits for nothing.
    void Stop();
    bool Running() const;

    /// The JSON answer to one protocol request, as the route gives it.
    std::string Answer(const std::string& cmd, const std::string& body, std::int64_t nowMs);

private:
    std::string ConfigDocument() const;
    std::string Load(const std::string& openid);
    std::string Save(const std::string& openid, const std::string& data, std::int64_t stamp);

    ServiceSettings settings;
    RecordStore& store;
    std::unique_ptr<httplib::SSLServer> server;
    int port = 0;
};
