// AES-128-ECB as the publisher client seals and opens payloads: the first 16 bytes are the key,
// the rest a cipher text to open (std::invalid_argument or bytes) and a plain text to seal.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "FuzzSupport.h"
#include "services/crypto/Crypto.h"
#include "services/lunet/LunetSDK.h"

using orvik::Crypto;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Bytes in(data, size);
    const std::uint8_t keySize = in.Byte() % 20;  // mostly 16, sometimes a wrong size
    const std::string key = in.Take(keySize < 4 ? keySize : 16);
    const std::string text = in.Rest();

    try {
        const std::string plain = Crypto::Aes128EcbDecrypt(key, text);
        if (plain.size() >= text.size()) fuzz::Fail("padding removed nothing");
    } catch (const std::invalid_argument&) {
    }

    if (key.size() != 16) {
        try {
            (void)Crypto::Aes128EcbEncrypt(key, text);
            fuzz::Fail("sealed with a key of the wrong size");
        } catch (const std::invalid_argument&) {
        }
        return 0;
    }
    const std::string sealed = Crypto::Aes128EcbEncrypt(key, text);
    if (sealed.size() % 16 != 0 || sealed.size() <= text.size()) fuzz::Fail("sealed size");
    if (Crypto::Aes128EcbDecrypt(key, sealed) != text) fuzz::Fail("seal then open");
    // The client's "_data" field: Base64 of the sealed payload, keyed by the secret's first 16 bytes.
    const std::string field = orvik::LunetSDK::EncryptByAES(text, key + text);
    if (Crypto::Aes128EcbDecrypt(key, Crypto::Base64Decode(field)) != text) fuzz::Fail("client seal");
    return 0;
}
