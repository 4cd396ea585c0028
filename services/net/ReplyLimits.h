#pragma once
// How much of a backend's reply the services keep and show. Replies are small JSON texts, so a
// larger one is a fault of the peer: it fails as "Response too large" instead of filling memory.
// Reply and error texts reach the log only as a short prefix, never whole.
#include <cstddef>
#include <string>
#include <string_view>

namespace orvik {

inline constexpr std::size_t MaxReplyBytes = 1024 * 1024;
inline constexpr std::size_t LoggedTextBytes = 200;

// The text as written to the log: whole when short, else its first LoggedTextBytes (cut at a
// UTF-8 character boundary) followed by "...(<size> bytes)".
std::string LoggedText(std::string_view text);

}  // namespace orvik
