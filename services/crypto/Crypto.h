#pragma once
// The few primitives the backend clients need, on OpenSSL's EVP interfaces: Base64, MD5,
// HMAC-SHA1, AES-128 in ECB mode with PKCS7 padding, and random GUID texts.
#include <string>

namespace orvik {

class Crypto {
public:
    // Standard alphabet, with padding.
    static std::string Base64Encode(const std::string& bytes);
    // Throws std::invalid_argument on text that is not Base64.
    static std::string Base64Decode(const std::string& text);
    static std::string HmacSha1(const std::string& key, const std::string& data);
    static std::string Md5(const std::string& bytes);
    // The key must be 16 bytes (std::invalid_argument otherwise).
    static std::string Aes128EcbEncrypt(const std::string& key, const std::string& plain);
    // Throws std::invalid_argument on a wrong key size or a bad cipher text.
    static std::string Aes128EcbDecrypt(const std::string& key, const std::string& cipher);
    // 32 lower-case hex digits in groups 8-4-4-4-12 (a random version-4 GUID).
    static std::string NewGuid();
    static std::string Hex(const std::string& bytes);
};

}  // namespace orvik
