#pragma once
// The game's single door to HTTP: callers fill an HttpBase and hand it to Request; the manager
// starts one queued request per frame, in queue order, and answers through the record's
// callbacks on the main thread. Nothing is retried and nothing is shown here.
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/NodeRef.h"

namespace engine {
class HttpExchange;
}

class HttpManager : public engine::Component {
public:
    enum class HttpType { GET = 0, POST = 1 };

    /// The response as the completion callback sees it.
    struct DownloadHandler {
        long status = 0;
        std::string text;
    };

    struct HttpBase {
        std::string url;
        /// Sent only with POST.
        std::string data;
        /// Seconds for the whole exchange.
        int timeout = 15;
        HttpType httpType = HttpType::GET;
        std::function<void(const DownloadHandler&)> onComplete;
        /// The HTTP client's error text: connection failures, time-outs, statuses of 400 and above.
        std::function<void(const std::string&)> onError;
        std::map<std::string, std::string> headers;

        /// Runs onComplete once, then forgets it.
        void CallBack(const DownloadHandler& result);
        /// Runs onError once, then forgets it.
        void OnError(const std::string& error);
    };

    /// The object that carries the manager; gone until the first request.
    static inline engine::NodeRef httpObj;
    /// Requests waiting to start, first in first out.
    static inline std::deque<HttpBase> httpList;

    /// Queues `http`; the result comes later through its callbacks.
    static void Request(HttpBase http);
    /// Creates the surviving "HttpManager" object when there is none.
    static void Init();
    /// Requests started and not yet answered.
    static std::size_t InFlight() { return inFlight; }

    /// Starts the first waiting request, after moving the running ones on.
    void Update() override;
    /// The process (or test world) is ending: what waits is dropped without callbacks.
    ~HttpManager() override;

private:
    engine::Routine WebAsk(std::shared_ptr<HttpBase> hb);
    static inline std::size_t inFlight = 0;
};
