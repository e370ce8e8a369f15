/*
 * Runs queued HTTP requests as coroutines on a node kept across loads. Request makes sure the node
 * exists and appends to the static queue. Update polls the client, then takes one request off the
 * front and passes it to WebAsk, which sends it, waits for its end and runs CallBack or OnError.
 */
#include "cloud/HttpManager.h"

#include "engine/core/World.h"
#include "engine/platform/HttpClient.h"

namespace {
// Counts a running request down also when its routine dies with the manager's object.
class InFlightCount {
public:
    // The parameter hides the member, but both refer to the same counter, so this raises the
    // caller's value.
    explicit InFlightCount(std::size_t& count) : count(count) { ++count; }
    ~InFlightCount() { --count; }
    InFlightCount(const InFlightCount&) = delete;
    InFlightCount& operator=(const InFlightCount&) = delete;

private:
    std::size_t& count;
};
}  // namespace

void HttpManager::HttpBase::CallBack(const DownloadHandler& result) {
    // Moved out before it runs, so a nested call finds onComplete empty. The explicit nullptr is
    // needed because a moved-from std::function has an unspecified state.
    auto callback = std::move(onComplete);
    onComplete = nullptr;
    if (callback) callback(result);
}

void HttpManager::HttpBase::OnError(const std::string& error) {
    auto callback = std::move(onError);
    onError = nullptr;
    if (callback) callback(error);
}

void HttpManager::Request(HttpBase http) {
    Init();
    httpList.push_back(std::move(http));
}

void HttpManager::Init() {
    if (httpObj) return;
    engine::World& world = engine::World::Get();
    engine::Node& node = world.CreateNode("HttpManager");
    node.AddComponent<HttpManager>();
    world.DontDestroyOnLoad(node);
    httpObj = node.Ref();
}

// The list is static and would outlive this object, so it is emptied by hand.
HttpManager::~HttpManager() { httpList.clear(); }

void HttpManager::Update() {
    engine::HttpClient::Get().Poll();
    if (httpList.empty()) return;
    auto hb = std::make_shared<HttpBase>(std::move(httpList.front()));
    httpList.pop_front();
    StartCoroutine(WebAsk(std::move(hb)));
}

engine::Routine HttpManager::WebAsk(std::shared_ptr<HttpBase> hb) {
    engine::HttpRequestSettings request{
        .url = hb->url,
        .method = hb->httpType == HttpType::GET ? engine::HttpMethod::Get : engine::HttpMethod::Post,
        .timeoutSeconds = hb->timeout,
    };
    if (hb->httpType == HttpType::POST) request.body = hb->data;
    request.headers.assign(hb->headers.begin(), hb->headers.end());
    const std::shared_ptr<engine::HttpExchange> exchange = engine::HttpClient::Get().Send(request);
    // The wait condition holds a plain pointer; the exchange local lives in the coroutine frame
    // and keeps the object alive.
    const engine::HttpExchange* running = exchange.get();
    InFlightCount counted(inFlight);
    // Update polls the client before routines resume, so an exchange is seen the frame it ends.
    co_await engine::WaitUntil{[running] { return running->Done(); }};
    if (exchange->Succeeded())
        hb->CallBack(DownloadHandler{.status = exchange->Status(), .text = exchange->Body()});
    else
        hb->OnError(exchange->Error());
}
