/*
 * Shortens long texts for the log without splitting a UTF-8 character.
 */
#include "services/net/ReplyLimits.h"

namespace orvik {

std::string LoggedText(std::string_view text) {
    if (text.size() <= LoggedTextBytes) return std::string(text);
    // If a three-byte character fills bytes 199 to 201, the cut moves from 200 back to 199 and
    // drops it whole.
    std::size_t cut = LoggedTextBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // inside a character
    return std::string(text.substr(0, cut)) + "...(" + std::to_string(text.size()) + " bytes)";
}

}  // namespace orvik
