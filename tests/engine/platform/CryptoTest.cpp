/*
 * Compares Crypto's AES, MD5, SHA-1 and Base64 with published vectors, then feeds it damaged or
 * malformed input. Decryption and Base64 decoding report bad input as nullopt, which stays
 * distinct from a valid empty result, while encryption with an unusable key returns an empty
 * string. The hex helpers turn the binary keys, blocks and ciphertexts into readable text and
 * back.
 */
#include "engine/platform/Crypto.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

using engine::Crypto;

namespace {

// Reads two digits per byte, so "0f" becomes the single byte 15. A last digit without a partner is
// dropped, and std::stoi throws on a pair that starts with no hex digit.
std::string FromHex(std::string_view hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return out;
}

std::string ToHex(std::string_view bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    // The loop variable must be unsigned: where char is signed, the byte 0xff would be -1 and its
    // shift would index before the table.
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 0xf];
    }
    return out;
}

const std::string FipsKey = FromHex("000102030405060708090a0b0c0d0e0f");
const std::string FipsPlain = FromHex("00112233445566778899aabbccddeeff");

}  // namespace

TEST(Crypto, AesMatchesFips197AndPadsAFullBlockWithASecondOne) {
    const std::string cipher = Crypto::AesEcbEncrypt(FipsPlain, FipsKey);
    ASSERT_EQ(cipher.size(), 32u);
    EXPECT_EQ(ToHex(cipher.substr(0, 16)), "69c4e0d86a7b0430d8cdb78070b4c55a");
    EXPECT_EQ(ToHex(cipher.substr(16)), "954f64f2e4e86e9eee82d20216684899");  // 16 bytes of 0x10
    EXPECT_EQ(Crypto::AesEcbDecrypt(cipher, FipsKey), FipsPlain);
}

TEST(Crypto, AesRoundTripsTextsOfEveryLengthAroundABlock) {
    const std::string key = "kelpmoorkey00000";
    for (size_t n : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 1000u}) {
        const std::string plain(n, 'x');
        const std::string cipher = Crypto::AesEcbEncrypt(plain, key);
        // Padding always adds 1 to 16 bytes, so 15 bytes give 16, 16 give 32 and 1000 give 1008.
        EXPECT_EQ(cipher.size(), (n / 16 + 1) * 16) << n;
        EXPECT_EQ(Crypto::AesEcbDecrypt(cipher, key), plain) << n;
    }
}

TEST(Crypto, AesDecryptRejectsWrongKeysAndDamagedCiphertext) {
    const std::string cipher = Crypto::AesEcbEncrypt(R"({"gameId":"kelpmoor"})", FipsKey);
    // ECB carries no checksum, so a wrong key shows only when the decrypted text does not end in
    // valid padding.
    EXPECT_EQ(Crypto::AesEcbDecrypt(cipher, "another key 16by"), std::nullopt);
    // 31 bytes are left, which is no whole number of blocks.
    EXPECT_EQ(Crypto::AesEcbDecrypt(cipher.substr(0, cipher.size() - 1), FipsKey), std::nullopt);
    // Even an empty text encrypts to 16 bytes, so an empty ciphertext can't be a real one.
    EXPECT_EQ(Crypto::AesEcbDecrypt("", FipsKey), std::nullopt);
    std::string flipped = cipher;
    // One changed bit scrambles the whole last block when decrypted, and the padding with it.
    flipped.back() = static_cast<char>(flipped.back() ^ 0x01);
    EXPECT_EQ(Crypto::AesEcbDecrypt(flipped, FipsKey), std::nullopt);
}

TEST(Crypto, AesRefusesKeysThatAreNot16Bytes) {
    LogCapture log;
    for (std::string_view key : {"", "0123456789abcde", "0123456789abcdef0"}) {
        // The empty string can only mean failure here, since a successful encryption yields at
        // least one block.
        EXPECT_EQ(Crypto::AesEcbEncrypt("data", key), "") << key;
        EXPECT_EQ(Crypto::AesEcbDecrypt(std::string(16, 'a'), key), std::nullopt) << key;
    }
    // Six refused calls leave three errors in all.
    EXPECT_EQ(log.Of(engine::LogLevel::Error).size(), 3u);
}

TEST(Crypto, Md5MatchesTheRfc1321Suite) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [input, digest] : cases) EXPECT_EQ(Crypto::Md5Hex(input), digest) << input;
}

TEST(Crypto, Sha1MatchesFips180) {
    // The second message has 56 bytes: with the end marker and the 8-byte length it no longer fits
    // one 64-byte block, so the padding spills into a second.
    const std::pair<std::string, std::string> cases[] = {
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
    };
    for (const auto& [input, digest] : cases) EXPECT_EQ(Crypto::Sha1Hex(input), digest) << input.substr(0, 20);
}

TEST(Crypto, Base64MatchesRfc4648BothWays) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, text] : cases) {
        EXPECT_EQ(Crypto::Base64Encode(plain), text) << plain;
        EXPECT_EQ(Crypto::Base64Decode(text), plain) << text;
    }
}

TEST(Crypto, Base64KeepsEveryByteAndTheTextsOfTheLocalisationTable) {
    // Covers the zero byte, the newline and the bytes above 127, which text-minded code tends to
    // lose.
    std::string all;
    for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
    const std::string text = Crypto::Base64Encode(all);
    // The result is 344 characters long, enough to show an encoder that wraps its lines.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(Crypto::Base64Decode(text), all);
    EXPECT_EQ(Crypto::Base64Decode("5bCP6bG8"), "小鱼");
}

TEST(Crypto, Base64DecodeRejectsInvalidText) {
    // Covers missing padding, whitespace at either end or inside, the URL alphabet's - and _, and
    // padding anywhere but at the end; "Zg==Zg==" fails although each half is valid alone.
    for (std::string_view text : {"Zg", "Zg=", "Zm9", "Zm9v\n", "Zm9v ", " Zm9v", "Zm 9v", "Zm9v\r\nYg==", "*m9v",
                                  "Zm9-", "Zm9_", "=Zm9", "Z===", "====", "Zg==Zg==", "Zm=v", "Zg=a"}) {
        EXPECT_EQ(Crypto::Base64Decode(text), std::nullopt) << "'" << text << "'";
    }
}
