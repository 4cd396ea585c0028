/*
 * Wraps one-shot OpenSSL operations so that binary data goes in and out as std::string, measured
 * by length and not by a terminator. The public methods keep no state between calls; Digest and
 * Aes hold the shared steps behind the MD5 and AES entry points. Failures surface as exceptions:
 * std::invalid_argument for input that is refused, std::runtime_error when a digest, MAC, cipher
 * set-up or random source fails.
 */
#include "services/crypto/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace orvik {

namespace {
const unsigned char* Bytes(const std::string& s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

bool IsBase64Letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// EVP_DecodeBlock trims blanks and takes '=' anywhere, answering stray zero bytes for such text, so
// the shape is checked first: groups of four letters, '=' only as the last one or two characters.
bool IsPaddedBase64(const std::string& text) {
    // Empty text passes, as its length is a multiple of four.
    if (text.size() % 4 != 0) return false;
    // At most two '=' are set aside, so in "A===" the second character is still tested as a letter
    // and fails.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    for (std::size_t i = 0; i + padding < text.size(); ++i)
        if (!IsBase64Letter(text[i])) return false;
    return true;
}

std::string Digest(const EVP_MD* md, const std::string& bytes) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), out, &size, md, nullptr))
        throw std::runtime_error("digest failed");
    return std::string(reinterpret_cast<char*>(out), size);
}

std::string Aes(bool encrypt, const std::string& key, const std::string& input) {
    // OpenSSL reads 16 key bytes from the bare pointer whatever the string's length, so the size
    // must be checked before the set-up.
    if (key.size() != 16) throw std::invalid_argument("an AES-128 key has 16 bytes");
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    if (!ctx ||
        !EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, Bytes(key), nullptr, encrypt ? 1 : 0))
        throw std::runtime_error("cipher set-up failed");
    // PKCS7 padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes encrypt to 32, and
    // 16 also to 32.
    std::vector<unsigned char> out(input.size() + 16);
    int written = 0;
    int last = 0;
    // The final step writes behind what the update wrote. When decrypting it also checks and
    // strips the padding, so it fails on an input that is not whole 16-byte blocks.
    if (!EVP_CipherUpdate(ctx.get(), out.data(), &written, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last))
        throw std::invalid_argument("the cipher text is not valid");
    return std::string(reinterpret_cast<char*>(out.data()), static_cast<std::size_t>(written + last));
}
}  // namespace

std::string Crypto::Base64Encode(const std::string& bytes) {
    // Four characters for each started group of three bytes: 4 bytes give 8 characters.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), Bytes(bytes),
                                  static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::string Crypto::Base64Decode(const std::string& text) {
    if (!IsPaddedBase64(text)) throw std::invalid_argument("not Base64");
    std::string out(3 * text.size() / 4, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()), Bytes(text),
                                  static_cast<int>(text.size()));
    if (n < 0) throw std::invalid_argument("not Base64");
    std::size_t size = static_cast<std::size_t>(n);
    // EVP_DecodeBlock counts the padding as zero bytes.
    if (!text.empty() && text.back() == '=') --size;
    // For "YQ==" the decoder answers 3 bytes; this test and the one before each take one off,
    // which leaves the single byte "a".
    if (text.size() > 1 && text[text.size() - 2] == '=') --size;
    out.resize(size);
    return out;
}

std::string Crypto::HmacSha1(const std::string& key, const std::string& data) {
    unsigned char out[EVP_MAX_MD_SIZE];
    std::size_t size = 0;
    if (!EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA1", nullptr, key.data(), key.size(), Bytes(data),
                   data.size(), out, sizeof out, &size))
        throw std::runtime_error("HMAC failed");
    // The result is the raw 20-byte MAC, not hex text.
    return std::string(reinterpret_cast<char*>(out), size);
}

std::string Crypto::Md5(const std::string& bytes) {
    return Digest(EVP_md5(), bytes);
}

std::string Crypto::Aes128EcbEncrypt(const std::string& key, const std::string& plain) {
    return Aes(true, key, plain);
}

std::string Crypto::Aes128EcbDecrypt(const std::string& key, const std::string& cipher) {
    return Aes(false, key, cipher);
}

std::string Crypto::Hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // The unsigned type matters: a negative char would index before the digit table. Byte 0xAF
    // gives "af".
    for (unsigned char c : bytes) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

std::string Crypto::NewGuid() {
    unsigned char raw[16];
    if (RAND_bytes(raw, sizeof raw) != 1) throw std::runtime_error("no random bytes");
    // The top four bits of byte 6 carry version 4 and the top two of byte 8 the variant: 0xAB
    // becomes 0x4B here, and 0xFF becomes 0xBF below.
    raw[6] = static_cast<unsigned char>((raw[6] & 0x0F) | 0x40);
    raw[8] = static_cast<unsigned char>((raw[8] & 0x3F) | 0x80);
    std::string hex = Hex(std::string(reinterpret_cast<char*>(raw), sizeof raw));
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) +
           "-" + hex.substr(20);
}

}  // namespace orvik
