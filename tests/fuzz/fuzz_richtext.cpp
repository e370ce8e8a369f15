// Rich-text colour tags: runs put back together give the stripped text, for any input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/render/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string joined;
    for (const auto& run : engine::ParseRichText(text)) joined += run.text;
    if (joined != engine::StripRichText(text)) std::abort();
    engine::ParseTagColor(text);
    return 0;
}
