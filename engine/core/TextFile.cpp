#include "engine/core/TextFile.h"

#include <fstream>

namespace engine {

std::optional<std::string> ReadTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    char chunk[4096];
    // A failing read inside `read` only sets the stream's bad bit.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) text.append(chunk, std::size_t(in.gcount()));
    if (in.bad()) return std::nullopt;
    return text;
}

}  // namespace engine
