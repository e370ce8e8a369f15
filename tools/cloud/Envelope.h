#pragma once
// The signed request envelope of the save protocol, as the service checks it: well-formed,
// signed with the shared salt, and sent within the allowed clock difference.
#include <cstdint>
#include <string>

struct Envelope {
    std::string openid;
    std::int64_t timestamp = 0;
    std::string sign;
    std::string data;
};

/// Answer codes of the service's `ret`; 0 is success.
enum class Ret : int {
    Ok = 0,
    Malformed = 1,
    BadSignature = 2,
    OutOfTime = 3,
    UnknownCommand = 4,
    StoreFailed = 5,
    BadRecord = 6,
};

struct EnvelopeCheck {
    Ret ret = Ret::Ok;
    Envelope envelope;
};

/// Lower-case hexadecimal MD5 of the bytes; empty for empty input.
std::string Md5Hex(const std::string& bytes);
/// MD5(openid + decimal timestamp + MD5(openid + salt)).
std::string SignEnvelope(const std::string& openid, std::int64_t timestamp, const std::string& salt);
/// Parses and verifies `body` against `salt`, refusing time stamps further than `maxSkewMs`
/// from `nowMs` in either direction.
EnvelopeCheck CheckEnvelope(const std::string& body, const std::string& salt, std::int64_t nowMs,
                            std::int64_t maxSkewMs);
