#pragma once
// HTTP(S) exchanges on libcurl's multi interface, advanced by Poll() from the frame loop: no
// call here ever waits on the network. TLS always verifies the peer and its host name; an
// extra CA file can be trusted beside the system's for self-hosted services and tests.
// Main thread only.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpRequestSettings {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    /// Sent only with Post, as it is.
    std::string body;
    /// Set in this order.
    std::vector<std::pair<std::string, std::string>> headers;
    /// Seconds allowed for the whole exchange, connection included.
    int timeoutSeconds = 15;
    /// A longer response body fails the exchange: every body comes from outside.
    std::size_t maxResponseBytes = 4u << 20;
};

/// One exchange. Done() turns true in the Poll() that sees it finish; the other accessors are
/// meaningful from then on.
class HttpExchange {
public:
    bool Done() const { return done; }
    /// A response arrived with a status below 400 and its whole body was read.
    bool Succeeded() const { return done && error.empty(); }
    /// HTTP status, 0 when no response arrived.
    long Status() const { return status; }
    const std::string& Body() const { return body; }
    /// Why it failed: curl's own text, or the status line ("HTTP/1.1 404 Not Found").
    const std::string& Error() const { return error; }

private:
    friend class HttpClient;
    bool done = false;
    long status = 0;
    std::string body;
    std::string error;
};

class HttpClient {
public:
    static HttpClient& Get();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Starts an exchange. The client keeps it running while the returned handle lives;
    /// dropping the handle cancels it.
    std::shared_ptr<HttpExchange> Send(const HttpRequestSettings& settings);
    /// Moves every running exchange on as far as it goes without waiting, and marks the
    /// finished ones done.
    void Poll();
    /// Exchanges started and not yet done.
    std::size_t Running() const { return running.size(); }

    /// Trusts the certificates in `pemFile` as well as the system's (empty: the system's only).
    static void SetExtraCaFile(const std::filesystem::path& pemFile);

private:
    HttpClient();
    struct Transfer;
    void Finish(Transfer& transfer, int curlCode);

    void* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> running;
    static inline std::filesystem::path extraCa;
};

}  // namespace engine
