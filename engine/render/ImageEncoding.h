#pragma once
// PNG and JPG encoding of RGBA pixels (top row first) into bytes in memory. Empty on failure
// (logged).
#include <cstdint>
#include <vector>

namespace engine {

std::vector<std::uint8_t> EncodePng(const std::vector<std::uint8_t>& rgba, int width, int height);
std::vector<std::uint8_t> EncodeJpg(const std::vector<std::uint8_t>& rgba, int width, int height,
                                    int quality = 75);

}  // namespace engine
