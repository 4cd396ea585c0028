/*
 * Checks the hashing, cipher, encoding and id helpers against known answers and malformed input.
 * Binary results are compared as lower-case hex, and inputs given as hex are first turned into
 * bytes. The AES and Base64 checks also run the inverse, so both directions must agree.
 */
#include "services/crypto/Crypto.h"

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>
#include <vector>

namespace {

using orvik::Crypto;

// Reads two digits at a time, so "2b7e" gives the bytes 0x2b and 0x7e. An odd last digit is
// ignored.
std::string Unhex(const std::string& hex) {
    std::string out;
    // Writing the bound as i + 1 keeps an empty string out of the loop; size() - 1 would wrap
    // around in unsigned arithmetic.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

TEST(CryptoTest, HmacSha1MatchesRfc2202) {
    EXPECT_EQ(Crypto::Hex(Crypto::HmacSha1(std::string(20, '\x0b'), "Hi There")),
              "b617318655057264e28bc0b6fb378c8ef146be00");
    EXPECT_EQ(Crypto::Hex(Crypto::HmacSha1("Jefe", "what do ya want for nothing?")),
              "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    // A key longer than the block is hashed first (test case 6).
    EXPECT_EQ(Crypto::Hex(Crypto::HmacSha1(std::string(80, '\xaa'),
                                           "Test Using Larger Than Block-Size Key - Hash Key First")),
              "aa4ae5e15272d00e95705637ce8a3b55ed402112");
}

// PKCS7 padding is added even when the input already fills a block: 16 bytes grow to 32, and "abc"
// gets 13 padding bytes to reach 16. A key of the wrong length or a ciphertext that is not whole
// blocks throws.
TEST(CryptoTest, AesEcbMatchesThePublishedVectorAndPadsWithPkcs7) {
    // NIST SP 800-38A, F.1.1 ECB-AES128, first block.
    const std::string key = Unhex("2b7e151628aed2a6abf7158809cf4f3c");
    const std::string cipher = Crypto::Aes128EcbEncrypt(key, Unhex("6bc1bee22e409f96e93d7e117393172a"));
    ASSERT_EQ(cipher.size(), 32u);  // a whole padding block follows a full block
    EXPECT_EQ(Crypto::Hex(cipher.substr(0, 16)), "3ad77bb40d7a3660a89ecaf32466ef97");
    EXPECT_EQ(Crypto::Aes128EcbDecrypt(key, cipher), Unhex("6bc1bee22e409f96e93d7e117393172a"));
    EXPECT_EQ(Crypto::Aes128EcbEncrypt(key, "abc").size(), 16u);
    EXPECT_THROW(Crypto::Aes128EcbEncrypt("short", "x"), std::invalid_argument);
    EXPECT_THROW(Crypto::Aes128EcbDecrypt(key, "not sixteen"), std::invalid_argument);
}

// Lengths 0 to 6 cover each remainder modulo 3, and so no, one and two padding signs. The last
// sample adds a zero and a high byte, with its length given so that the zero does not end it.
TEST(CryptoTest, Base64RoundTripsAllPaddings) {
    for (const std::string& s : std::vector<std::string>{"", "f", "fo", "foo", "foob", "fooba", "foobar",
                                                         std::string("\0\xff\x10", 3)})
        EXPECT_EQ(Crypto::Base64Decode(Crypto::Base64Encode(s)), s);
    EXPECT_EQ(Crypto::Base64Encode("foobar"), "Zm9vYmFy");
    EXPECT_EQ(Crypto::Base64Encode("fo"), "Zm8=");
    EXPECT_THROW(Crypto::Base64Decode("abc"), std::invalid_argument);
}

// Covers blanks, data after padding, too much padding and a line break. The two valid texts at the
// end show that properly placed padding is still accepted.
TEST(CryptoTest, Base64RejectsBlanksAndMisplacedPadding) {
    // Each of these once decoded to bytes with stray zeros instead of failing.
    for (const char* text : {"QQ==    ", "QQ==QQ==", "QQ=A", "xx=x", "Q===", "====", "QQ\n=", " QQ="})
        EXPECT_THROW(Crypto::Base64Decode(text), std::invalid_argument) << text;
    EXPECT_EQ(Crypto::Base64Decode("QQ=="), "A");
    EXPECT_EQ(Crypto::Base64Decode("QUI="), "AB");
}

TEST(CryptoTest, GuidsAreLowerCaseAndDistinct) {
    const std::string a = Crypto::NewGuid();
    // The fixed 4 and the 8, 9, a or b are the version and variant digits of a random UUID.
    EXPECT_TRUE(std::regex_match(
        a, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    EXPECT_NE(a, Crypto::NewGuid());
}

}  // namespace
