// The game's frame while 100 uploads are in flight: the time one frame spends on HTTP work
// (the queue's poll of libcurl and the waiting routines), against a local server that holds
// every answer back until the measurement ends.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "cloud/HttpManager.h"
#include "engine/core/World.h"
#include "engine/platform/HttpClient.h"

namespace {

constexpr int kInFlight = 100;

void FrameWithUploadsInFlight(benchmark::State& state) {
    httplib::Server server;
    std::mutex mutex;
    std::condition_variable release;
    bool done = false;
    server.new_task_queue = [] { return new httplib::ThreadPool(kInFlight + 8); };
    server.Post("/api", [&](const httplib::Request&, httplib::Response& res) {
        std::unique_lock lock(mutex);
        release.wait_for(lock, std::chrono::seconds(60), [&] { return done; });
        res.set_content(R"({"ret":0,"msg":""})", "application/json");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    engine::World world;
    world.RegisterScene("Bench", [](engine::Scene&) {});
    world.LoadScene(0);
    const std::string record(20 * 1024, 'r');
    for (int i = 0; i < kInFlight; ++i)
        HttpManager::Request({.url = "http://127.0.0.1:" + std::to_string(port) + "/api?cmd=TCset",
                              .data = record,
                              .timeout = 60,
                              .httpType = HttpManager::HttpType::POST,
                              .headers = {{"Content-Type", "application/json"}}});
    // One start per frame; then let every upload reach the server.
    for (int i = 0; i < kInFlight + 60; ++i) {
        world.Step(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    for (auto _ : state) world.Step(1.0f / 60);
    state.counters["in_flight"] = static_cast<double>(HttpManager::InFlight());

    {
        std::lock_guard lock(mutex);
        done = true;
    }
    release.notify_all();
    server.stop();
    serving.join();
}

BENCHMARK(FrameWithUploadsInFlight)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
