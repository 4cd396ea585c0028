#pragma once
// Reads a whole text file for a parser. A path that names a folder, or a read that fails midway,
// answers nullopt: the standard stream would otherwise throw out of the parser that pulls from it.
#include <optional>
#include <string>

namespace engine {

std::optional<std::string> ReadTextFile(const std::string& path);

}  // namespace engine
