#pragma once
// Shader property identifiers: a fixed hash of the name, the same in every run and every engine.
#include <cstdint>
#include <string_view>

namespace engine {

class Shader {
public:
    static constexpr int PropertyToID(std::string_view name) {
        std::uint32_t hash = 2166136261u;  // FNV-1a
        for (char c : name) {
            hash ^= static_cast<std::uint8_t>(c);
            hash *= 16777619u;
        }
        return static_cast<int>(hash & 0x7FFFFFFFu);
    }
};

}  // namespace engine
