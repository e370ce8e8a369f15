/*
 * Verifies signed request envelopes in stages: JSON shape, player id, signature, then age. The
 * result starts as Malformed and becomes Ok only at the end, so an early return needs no extra
 * step for a shape or id error. The envelope may already be filled in when a check fails, so
 * callers must look at the code first.
 */
#include "Envelope.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <nlohmann/json.hpp>

namespace {

constexpr const char* kPrefix = "kelpmoor+";
constexpr std::size_t kMaxIdLength = 128;

bool SameText(const std::string& a, const std::string& b) {
    // CRYPTO_memcmp takes a single length, so sizes must match first; its running time does not
    // reveal where the texts differ.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

std::string Md5Hex(const std::string& bytes) {
    if (bytes.empty()) return {};
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        // High nibble first: byte 0xAF becomes "af", and the 16-byte digest becomes 32 lowercase
        // characters.
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

std::string SignEnvelope(const std::string& openid, std::int64_t timestamp, const std::string& salt) {
    // The salt enters only through the inner hash, and the time is joined as decimal text. Signer
    // and checker must keep this exact order, since any change alters every signature.
    return Md5Hex(openid + std::to_string(timestamp) + Md5Hex(openid + salt));
}

EnvelopeCheck CheckEnvelope(const std::string& body, const std::string& salt, std::int64_t nowMs,
                            std::int64_t maxSkewMs) {
    EnvelopeCheck check{.ret = Ret::Malformed};
    const auto json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return check;
    const auto openid = json.find("openid"), timestamp = json.find("timestamp"), sign = json.find("sign"),
               data = json.find("data");
    if (openid == json.end() || !openid->is_string() || timestamp == json.end() || !timestamp->is_number_integer() ||
        sign == json.end() || !sign->is_string() || data == json.end() || !data->is_string())
        return check;
    Envelope& e = check.envelope;
    e.openid = openid->get<std::string>();
    e.timestamp = timestamp->get<std::int64_t>();
    e.sign = sign->get<std::string>();
    e.data = data->get<std::string>();
    // The prefix is 9 characters and something must follow it, so accepted ids run from 10 to 128
    // characters.
    if (!e.openid.starts_with(kPrefix) || e.openid.size() == std::string(kPrefix).size() ||
        e.openid.size() > kMaxIdLength)
        return check;
    // The signature is recomputed from the received id and time. The comparison is case-sensitive,
    // so uppercase hex is refused.
    if (!SameText(e.sign, SignEnvelope(e.openid, e.timestamp, salt))) {
        check.ret = Ret::BadSignature;
        return check;
    }
    // The signature covers the time stamp, so an old envelope cannot be refreshed by a replayer.
    if (e.timestamp < nowMs - maxSkewMs || e.timestamp > nowMs + maxSkewMs) {
        // Both limits are inclusive: with a skew of 300000, a stamp exactly five minutes early or
        // late passes, and one more millisecond fails.
        check.ret = Ret::OutOfTime;
        return check;
    }
    check.ret = Ret::Ok;
    return check;
}
