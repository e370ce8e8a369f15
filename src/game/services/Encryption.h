#pragma once
// The game's cipher helpers: the AES pair that protects the save file, and a character-wise
// XOR scramble with a file header scheme built on it. Text is UTF-8 unless noted.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace En_Decryption {

class Encryption {
public:
    /// The 16 key bytes for a key text: padded on the right with "0" to 16 characters, or cut
    /// to its first 16 (an 11-character key gets "00000" appended). Counted in bytes, so a
    /// non-ASCII key is cut inside its UTF-8 form.
    static std::string GetAesKey(std::string_view key);

    /// Base64 of the AES-128-ECB/PKCS#7 ciphertext of `source` under GetAesKey(key); empty
    /// when `source` or `key` is empty.
    static std::string AESEncryption(std::string_view source, std::string_view key);
    /// The inverse of AESEncryption: "" when `source` or `key` is empty; nullopt when `source`
    /// is not Base64 or does not decrypt under the key (damaged, or written with another key).
    static std::optional<std::string> AESDecryption(std::string_view source, std::string_view key);

    /// Each 16-bit code unit at position i XOR the key's unit at i mod key length. The
    /// transformation undoes itself. An empty key leaves the content unchanged.
    static std::u16string TextEncryption(std::u16string_view content, std::u16string_view key);
    static std::u16string TextDecryption(std::u16string_view content, std::u16string_view key);

    /// Prefixes the file with its header (see HeaderOf); the content itself stays as it was.
    /// False when the file does not exist or cannot be rewritten (logged).
    static bool FileEncryption(const std::filesystem::path& filepath, std::u16string_view key);
    /// The file's bytes after the header for its name and `key`; nullopt when the file does not
    /// exist or cannot be read. The header is not checked, and the file is not changed.
    static std::optional<std::string> FileDecryption(const std::filesystem::path& filepath, std::u16string_view key);

    /// The header of a file: TextEncryption(file name + key, key) as 7-bit ASCII, one byte per
    /// code unit, "?" for units above 127. Its length is the name's plus the key's.
    static std::string HeaderOf(const std::filesystem::path& filepath, std::u16string_view key);
};

}  // namespace En_Decryption
