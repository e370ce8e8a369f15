#pragma once
// A plain HTTP server on 127.0.0.1 for client tests: handlers on a free port, served from its
// own thread until the object goes. Handlers run on that thread: guard what they share.
#include <httplib.h>

#include <string>
#include <thread>

class LocalHttpServer {
public:
    LocalHttpServer() = default;
    ~LocalHttpServer() { Stop(); }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    httplib::Server& Routes() { return server; }
    /// Starts serving; call after the routes are set.
    void Start() {
        // One request per connection: stopping never waits out a client's idle keep-alive.
        server.set_keep_alive_max_count(1);
        server.set_read_timeout(1);
        port = server.bind_to_any_port("127.0.0.1");
        // The socket listens from the bind on, so early connections wait in its backlog.
        thread = std::thread([this] { server.listen_after_bind(); });
        // stop() is ignored until the loop runs.
        while (!server.is_running()) std::this_thread::yield();
    }
    void Stop() {
        server.stop();
        if (thread.joinable()) thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

private:
    httplib::Server server;
    std::thread thread;
    int port = 0;
};
