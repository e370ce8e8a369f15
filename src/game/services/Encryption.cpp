/*
 * Encodes text in two ways and puts a keyed header on files. The AES pair works on bytes, carries
 * the cipher text as Base64 and fits every key through GetAesKey. The text pair XORs UTF-16 units
 * with a repeating key, and HeaderOf uses it to build the header from file name and key.
 * FileEncryption puts that header before the file's bytes, which stay as they are; FileDecryption
 * returns what follows it and does not write the file.
 */
#include "services/Encryption.h"

#include "engine/core/Log.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/FileIO.h"

namespace En_Decryption {
namespace {

std::u16string Utf16FromUtf8(std::string_view text) {
    std::u16string out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Defaults for a bad or cut-off sequence: one replacement character, and a step of one
        // byte so the loop always advances.
        char32_t cp = 0xFFFD;
        size_t n = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 0x6 && i + 1 < text.size()) {
            cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
            n = 2;
        } else if ((c >> 4) == 0xE && i + 2 < text.size()) {
            cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6) |
                 (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
            n = 3;
        } else if ((c >> 3) == 0x1E && i + 3 < text.size()) {
            cp = ((c & 0x07u) << 18) | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 12) |
                 ((static_cast<unsigned char>(text[i + 2]) & 0x3Fu) << 6) |
                 (static_cast<unsigned char>(text[i + 3]) & 0x3Fu);
            n = 4;
        }
        // Code points past 16 bits become a surrogate pair: U+1F600 less 0x10000 is 0xF600, which
        // gives 0xD83D and 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += n;
    }
    return out;
}

}  // namespace

std::string Encryption::GetAesKey(std::string_view key) {
    std::string bytes(key.substr(0, engine::Crypto::AesKeySize));
    // Pads with the character '0', not a zero byte, and ignores key bytes past the size. Both
    // directions rely on this same rule.
    bytes.resize(engine::Crypto::AesKeySize, '0');
    return bytes;
}

std::string Encryption::AESEncryption(std::string_view source, std::string_view key) {
    if (source.empty() || key.empty()) return {};
    return engine::Crypto::Base64Encode(engine::Crypto::AesEcbEncrypt(source, GetAesKey(key)));
}

std::optional<std::string> Encryption::AESDecryption(std::string_view source, std::string_view key) {
    if (source.empty() || key.empty()) return std::string{};
    const auto cipher = engine::Crypto::Base64Decode(source);
    // nullopt here means the text was not Base64; empty input was already answered with "".
    if (!cipher) return std::nullopt;
    return engine::Crypto::AesEcbDecrypt(*cipher, GetAesKey(key));
}

std::u16string Encryption::TextEncryption(std::u16string_view content, std::u16string_view key) {
    std::u16string out(content);
    // Also keeps the modulo below from dividing by zero.
    if (key.empty()) return out;
    // The key repeats: with 3 units, unit 4 uses key[1]. XOR undoes itself (0x61 ^ 0x6B = 0x0A,
    // and 0x0A ^ 0x6B = 0x61), which is why TextDecryption just calls this.
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char16_t>(out[i] ^ key[i % key.size()]);
    return out;
}

std::u16string Encryption::TextDecryption(std::u16string_view content, std::u16string_view key) {
    return TextEncryption(content, key);
}

std::string Encryption::HeaderOf(const std::filesystem::path& filepath, std::u16string_view key) {
    const std::u16string plain = Utf16FromUtf8(filepath.filename().string()) + std::u16string(key);
    std::string header;
    // Each unit becomes exactly one byte, so "a.txt" with a key of 3 units gives 8 bytes.
    for (char16_t unit : TextEncryption(plain, key)) header.push_back(unit > 127 ? '?' : static_cast<char>(unit));
    return header;
}

// Each call adds another header, while FileDecryption removes one. A failed read returns false
// without logging.
bool Encryption::FileEncryption(const std::filesystem::path& filepath, std::u16string_view key) {
    std::string error;
    const auto bytes = engine::FileIO::ReadFile(filepath, &error);
    if (!bytes) return false;
    if (!engine::FileIO::WriteFileAtomic(filepath, HeaderOf(filepath, key) + *bytes, &error)) {
        engine::Log::Error("FileEncryption ERROR:{}", error);
        return false;
    }
    return true;
}

std::optional<std::string> Encryption::FileDecryption(const std::filesystem::path& filepath, std::u16string_view key) {
    auto bytes = engine::FileIO::ReadFile(filepath);
    if (!bytes) return std::nullopt;
    // Only the length matters here, so the file name and key must have as many units as when the
    // header was written. A file no longer than the header gives "".
    const size_t headerLength = HeaderOf(filepath, key).size();
    return headerLength >= bytes->size() ? std::string{} : bytes->substr(headerLength);
}

}  // namespace En_Decryption
