// Base64 text as it arrives in stored 64-bit values and service replies: decoding any text either
// answers bytes or throws std::invalid_argument, and encoding round-trips every byte string.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "FuzzSupport.h"
#include "services/crypto/Crypto.h"

using orvik::Crypto;

namespace {

int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// A plain reading of padded standard Base64: groups of four, '=' only as the last one or two
// characters. False for anything else.
bool ReferenceDecode(const std::string& text, std::string& out) {
    if (text.size() % 4 != 0) return false;
    out.clear();
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int padding = 0;
        if (last && text[i + 3] == '=') padding = text[i + 2] == '=' ? 2 : 1;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const int v = k >= 4 - static_cast<std::size_t>(padding) ? 0 : Sextet(text[i + k]);
            if (v < 0) return false;
            group = (group << 6) | static_cast<std::uint32_t>(v);
        }
        out.push_back(static_cast<char>(group >> 16));
        if (padding < 2) out.push_back(static_cast<char>((group >> 8) & 0xFF));
        if (padding < 1) out.push_back(static_cast<char>(group & 0xFF));
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = fuzz::AsText(data, size);

    if (Crypto::Base64Decode(Crypto::Base64Encode(input)) != input) fuzz::Fail("encode then decode");

    std::string expected;
    const bool valid = ReferenceDecode(input, expected);
    std::string decoded;
    try {
        decoded = Crypto::Base64Decode(input);
    } catch (const std::invalid_argument&) {
        if (valid) fuzz::Fail("valid Base64 rejected");
        return 0;
    }
    if (!valid) fuzz::Fail("text that is not Base64 accepted");
    if (decoded != expected) fuzz::Fail("decoded bytes differ");
    return 0;
}
