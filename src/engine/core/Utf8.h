#pragma once
// UTF-8 checks for text that comes from files: shipped tables decode to bytes that must be text.
#include <cstddef>
#include <string_view>

namespace engine {

/// The offset of the first byte that does not start a well-formed UTF-8 sequence (overlong
/// forms, surrogates and code points past U+10FFFF included), or npos when all of `text` is.
std::size_t FirstInvalidUtf8(std::string_view text);

}  // namespace engine
