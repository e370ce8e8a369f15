/*
 * Runs HTTP exchanges side by side on one curl multi handle. Send sets up a Transfer, which owns
 * the curl handle and the buffers curl writes to, and shares an HttpExchange with the caller. Poll
 * drops abandoned transfers, lets curl work, and passes finished ones to Finish, which fills in
 * the exchange. A request that cannot be started comes back already done, with an error.
 */
#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <string_view>

namespace engine {

// What curl writes into while the exchange runs; handed to the exchange when it ends.
struct HttpClient::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::shared_ptr<HttpExchange> exchange;
    std::string body;
    std::string statusLine;
    std::size_t maxBytes = 0;
    bool tooLong = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The easy handle goes first: it still points at the header list, which curl does not
        // copy.
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
        auto& t = *static_cast<Transfer*>(user);
        const std::size_t bytes = size * count;
        // A body of exactly maxBytes passes. With a limit of 1000 and 900 bytes held, a chunk of
        // 100 is kept and one of 101 ends the exchange.
        if (t.body.size() + bytes > t.maxBytes) {
            t.tooLong = true;
            return 0;  // curl ends the exchange with a write error
        }
        t.body.append(data, bytes);
        return bytes;
    }

    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
        auto& t = *static_cast<Transfer*>(user);
        const std::size_t bytes = size * count;
        std::string_view line(data, bytes);
        // The last status line wins: an interim "100 Continue" comes before the real one.
        if (line.starts_with("HTTP/")) {
            while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
            t.statusLine.assign(line.substr(0, 200));
        }
        return bytes;
    }
};

HttpClient& HttpClient::Get() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    // Handles must leave the multi handle before clearing `running` frees them, and the multi
    // handle is cleaned up last.
    for (auto& t : running) curl_multi_remove_handle(multi, t->easy);
    running.clear();
    curl_multi_cleanup(multi);
}

// Send reads this path for each request, so a change affects only exchanges started later.
void HttpClient::SetExtraCaFile(const std::filesystem::path& pemFile) { extraCa = pemFile; }

std::shared_ptr<HttpExchange> HttpClient::Send(const HttpRequestSettings& settings) {
    auto exchange = std::make_shared<HttpExchange>();
    auto t = std::make_unique<Transfer>();
    t->exchange = exchange;
    t->maxBytes = settings.maxResponseBytes;
    t->easy = curl_easy_init();
    CURL* e = t->easy;
    if (!e) {
        exchange->done = true;
        exchange->error = "HTTP client unavailable";
        return exchange;
    }
    curl_easy_setopt(e, CURLOPT_URL, settings.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Zero would mean no time limit to curl, so 0 or a negative setting becomes 1 second.
    curl_easy_setopt(e, CURLOPT_TIMEOUT, static_cast<long>(std::max(1, settings.timeoutSeconds)));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!extraCa.empty()) {
        // CAINFO replaces the built-in bundle; the built-in folder keeps the system's roots.
        curl_easy_setopt(e, CURLOPT_CAINFO, extraCa.c_str());
        if (const char* systemFolder = curl_version_info(CURLVERSION_NOW)->capath)
            curl_easy_setopt(e, CURLOPT_CAPATH, systemFolder);
    }
    if (settings.method == HttpMethod::Post) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // The size must be set before COPYPOSTFIELDS, which otherwise measures the body with
        // strlen and would cut it at the first zero byte. The copy lets the caller's settings go
        // away after Send.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(settings.body.size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, settings.body.c_str());
    } else {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }
    for (const auto& [name, value] : settings.headers)
        t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
    // No "Expect: 100-continue" pause before larger bodies.
    t->headers = curl_slist_append(t->headers, "Expect:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    // Lets Poll get from curl's easy handle back to its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    if (curl_multi_add_handle(multi, e) != CURLM_OK) {
        exchange->done = true;
        exchange->error = "HTTP client could not start the request";
        return exchange;
    }
    // Moving the unique_ptr leaves the Transfer at its address, so the pointers given to curl
    // above stay valid, even when the vector grows.
    running.push_back(std::move(t));
    return exchange;
}

void HttpClient::Finish(Transfer& t, int curlCode) {
    HttpExchange& x = *t.exchange;
    x.done = true;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &x.status);
    const auto code = static_cast<CURLcode>(curlCode);
    // Checked before curl's code, which would report the refused chunk only as a write error. A
    // 3xx answer counts as success, since Send does not turn on following redirects.
    if (t.tooLong) {
        x.error = "response body over " + std::to_string(t.maxBytes) + " bytes";
    } else if (code != CURLE_OK) {
        x.error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
    } else if (x.status >= 400) {
        x.error = t.statusLine.empty() ? "HTTP " + std::to_string(x.status) : t.statusLine;
    }
    // A failed exchange keeps its body empty, even if part of one arrived.
    if (x.error.empty()) x.body = std::move(t.body);
}

void HttpClient::Poll() {
    // A handle nobody holds any more is a cancelled exchange.
    std::erase_if(running, [this](const std::unique_ptr<Transfer>& t) {
        // The Transfer itself holds one reference, so a count of 1 means the caller has let go.
        if (t->exchange.use_count() > 1) return false;
        curl_multi_remove_handle(multi, t->easy);
        return true;
    });
    if (running.empty()) return;
    int stillRunning = 0;
    curl_multi_perform(multi, &stillRunning);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        // The result is read before the handle is removed, because removal invalidates `msg`.
        const int code = msg->data.result;
        curl_multi_remove_handle(multi, msg->easy_handle);
        if (!t) continue;
        Finish(*t, code);
        // Frees the Transfer and its easy handle, so `t` must not be used after this. The exchange
        // lives on with the caller.
        std::erase_if(running, [t](const std::unique_ptr<Transfer>& r) { return r.get() == t; });
    }
}

}  // namespace engine
