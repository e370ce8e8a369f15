// The cipher helpers: the save file's AES pair and the XOR scramble with its file header.
#include "services/Encryption.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/platform/Crypto.h"
#include "engine/platform/FileIO.h"

using En_Decryption::Encryption;

// Checks the cipher helpers against results worked out separately, besides the round trips. The
// AES part goes from the key's fixed length through the sealed text to the failure results. The
// XOR part uses inputs short enough to work out by hand, and the file part measures the header on
// a real file in a temporary folder.
TEST(Encryption, AesKeyIsPaddedWithZerosOrCutTo16) {
    struct Case {
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"abcdefghijk", "abcdefghijk00000"},
        {"", "0000000000000000"},
        {"abcdefghijklmnop", "abcdefghijklmnop"},
        {"abcdefghijklmnopqrst", "abcdefghijklmnop"},
    };
    for (const auto& c : cases) EXPECT_EQ(Encryption::GetAesKey(c.key), c.expected) << c.key;
}

TEST(Encryption, AesTextIsBase64OfEcbUnderThePaddedKey) {
    // The text is 18 bytes in UTF-8, not a multiple of 16, so the cipher has to pad it to fill its
    // blocks.
    const std::string text = "{\"money\":1} 小鱼";
    const std::string sealed = Encryption::AESEncryption(text, "abcdefghijk");
    const auto cipher = engine::Crypto::Base64Decode(sealed);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(cipher->size() % 16, 0u);
    // Decrypting with the engine's own function and the padded key pins the stored format, which a
    // round trip alone would not.
    EXPECT_EQ(engine::Crypto::AesEcbDecrypt(*cipher, "abcdefghijk00000"), text);
    EXPECT_EQ(Encryption::AESDecryption(sealed, "abcdefghijk"), text);
}

TEST(Encryption, AesEdgeCases) {
    EXPECT_EQ(Encryption::AESEncryption("", "key"), "");
    EXPECT_EQ(Encryption::AESEncryption("x", ""), "");
    EXPECT_EQ(Encryption::AESDecryption("", "key"), "");
    // Undecodable text and a wrong key give nullopt, which callers must tell apart from the empty
    // string returned for empty input.
    EXPECT_EQ(Encryption::AESDecryption("not base64!", "key"), std::nullopt);
    EXPECT_EQ(Encryption::AESDecryption(Encryption::AESEncryption("secret", "one"), "two"), std::nullopt);
}

TEST(Encryption, TextScrambleUndoesItselfAndRepeatsTheKey) {
    const std::u16string key = u"ab";
    EXPECT_EQ(Encryption::TextDecryption(Encryption::TextEncryption(u"hello 小鱼", key), key), u"hello 小鱼");
    const std::u16string scrambled = Encryption::TextEncryption(u"abab", key);
    EXPECT_EQ(scrambled, std::u16string(4, u'\0'));
    // Each unit is XORed with the key: 1^1 = 0, 2^1 = 3, 3^1 = 2. The explicit length 3 is needed
    // because the expected text begins with a zero unit, which would otherwise end it.
    EXPECT_EQ(Encryption::TextEncryption(u"\x01\x02\x03", u"\x01"), std::u16string(u"\x00\x03\x02", 3));
}

TEST(Encryption, FileHeaderAddsNamePlusKeyLengthAndIsTakenOffAgain) {
    char pattern[] = "/tmp/kelpmoor-enc-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    const auto file = folder / "abc.txt";  // 7 characters
    std::ofstream(file, std::ios::binary) << "content\n";

    EXPECT_TRUE(Encryption::FileEncryption(file, u"keys"));
    // The content has 8 bytes and the header 7 for the file name plus 4 for the key.
    EXPECT_EQ(std::filesystem::file_size(file), 8u + 11u);
    EXPECT_EQ(Encryption::FileDecryption(file, u"keys"), "content\n");
    // Read after FileDecryption, this shows that decrypting returns the content and leaves the
    // file with its header.
    EXPECT_EQ(engine::FileIO::ReadFile(file)->substr(11), "content\n");

    EXPECT_FALSE(Encryption::FileEncryption(folder / "missing", u"keys"));
    EXPECT_EQ(Encryption::FileDecryption(folder / "missing", u"keys"), std::nullopt);
    std::filesystem::remove_all(folder);
}
