#pragma once
// Cipher, digest and encoding primitives (OpenSSL). Byte strings in, byte strings out: a
// std::string here holds raw bytes, not necessarily text.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Crypto {
public:
    static constexpr size_t AesKeySize = 16;

    /// AES-128-ECB with PKCS#7 padding. `key16` must be exactly 16 bytes: deriving a key from
    /// a text of another length is the caller's rule, not the cipher's. The result is always
    /// a non-zero multiple of 16 bytes; a key of the wrong length logs an error and gives "".
    static std::string AesEcbEncrypt(std::string_view plain, std::string_view key16);
    /// The inverse of AesEcbEncrypt; nullopt for a wrong key length, a ciphertext that is not
    /// a non-zero multiple of 16 bytes, or bad padding (usually a wrong key).
    static std::optional<std::string> AesEcbDecrypt(std::string_view cipher, std::string_view key16);

    /// Digests as lower-case hexadecimal (32 and 40 characters).
    static std::string Md5Hex(std::string_view bytes);
    static std::string Sha1Hex(std::string_view bytes);

    /// Standard Base64 (RFC 4648 alphabet, "=" padding) without line breaks.
    static std::string Base64Encode(std::string_view bytes);
    /// Strict inverse: nullopt for any character outside the alphabet (white space included),
    /// a length that is not a multiple of 4, or misplaced padding. "" decodes to "".
    static std::optional<std::string> Base64Decode(std::string_view text);
};

}  // namespace engine
