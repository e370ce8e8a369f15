/*
 * Percent-encodes text through libcurl.
 */
#include "engine/platform/Url.h"

#include <curl/curl.h>

namespace engine {

std::string Url::Escape(std::string_view text) {
    // Given length 0, curl would call strlen, but a view need not be terminated.
    if (text.empty()) return {};
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    if (!escaped) return {};
    std::string result(escaped);
    curl_free(escaped);
    return result;
}

}  // namespace engine
