#pragma once
// What an English screen must not show: Han, kana, CJK punctuation and full-width forms.
#include <cstddef>
#include <string>

inline bool HasCjk(const std::string& utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
        if (n == 3 && i + 2 < utf8.size()) {
            const unsigned code = ((c & 0x0F) << 12) | ((static_cast<unsigned char>(utf8[i + 1]) & 0x3F) << 6) |
                                  (static_cast<unsigned char>(utf8[i + 2]) & 0x3F);
            if ((code >= 0x3000 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF)) return true;
        }
        i += n;
    }
    return false;
}
