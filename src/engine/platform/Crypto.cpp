/*
 * Wraps OpenSSL's EVP calls for AES, digests and Base64. Both AES directions check their input and
 * then share one cipher routine; both digests share one hashing and hex routine. No state is kept
 * between calls. Decoding and decrypting report bad input as nullopt, so an empty result stays
 * distinct from a failure.
 */
#include "engine/platform/Crypto.h"

#include "engine/core/Log.h"

#include <openssl/evp.h>

#include <memory>

namespace engine {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<std::string> RunAes(std::string_view input, std::string_view key, bool encrypt) {
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) return std::nullopt;
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    // ECB takes no IV, hence the null. The key goes in as a bare pointer from which the cipher
    // reads 16 bytes, so callers check its length first.
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, keyBytes, nullptr, encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    // Padding adds 1 to 16 bytes, so one spare block is enough: 16 bytes of input encrypt to 32.
    std::string out(input.size() + 16, '\0');
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    int tail = 0;
    // Final writes behind what Update produced: 20 bytes encrypt as 16 from Update and 16 from
    // Final. When decrypting, Final checks the padding and fails if it is bad.
    if (EVP_CipherUpdate(ctx.get(), outBytes, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), outBytes + written, &tail) != 1) {
        return std::nullopt;
    }
    out.resize(static_cast<size_t>(written + tail));
    return out;
}

std::string Digest(std::string_view bytes, const EVP_MD* md) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, md, nullptr) != 1) return {};
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 0xf];
    }
    return out;
}

bool IsBase64Letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string Crypto::AesEcbEncrypt(std::string_view plain, std::string_view key16) {
    if (key16.size() != AesKeySize) {
        Log::Error("AES key must be {} bytes, got {}", AesKeySize, key16.size());
        return {};
    }
    // A cipher failure also gives "", which cannot be mistaken for a result, since padding makes
    // even empty input a full block.
    return RunAes(plain, key16, true).value_or(std::string{});
}

std::optional<std::string> Crypto::AesEcbDecrypt(std::string_view cipher, std::string_view key16) {
    if (key16.size() != AesKeySize || cipher.empty() || cipher.size() % 16 != 0) return std::nullopt;
    return RunAes(cipher, key16, false);
}

std::string Crypto::Md5Hex(std::string_view bytes) { return Digest(bytes, EVP_md5()); }

std::string Crypto::Sha1Hex(std::string_view bytes) { return Digest(bytes, EVP_sha1()); }

std::string Crypto::Base64Encode(std::string_view bytes) {
    // The extra byte is for the terminating NUL that EVP_EncodeBlock writes but does not count in
    // `n`; the resize drops it.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::optional<std::string> Crypto::Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // OpenSSL's block decoder skips white space and does not report padding, so the
    // shape of the text is checked here.
    size_t padding = 0;
    // A non-empty text has at least 4 characters here, so looking two from the end stays in range.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    // Also refuses "=" anywhere but in the final padding: "Q===" counts two as padding and fails
    // on the second character.
    for (size_t i = 0; i < text.size() - padding; ++i) {
        if (!IsBase64Letter(text[i])) return std::nullopt;
    }
    if (text.empty()) return std::string{};
    std::string out(text.size() / 4 * 3, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // The decoder counts padding as zero bytes: "QQ==" gives n = 3, and taking off 2 leaves the
    // single byte "A".
    out.resize(static_cast<size_t>(n) - padding);
    return out;
}

}  // namespace engine
