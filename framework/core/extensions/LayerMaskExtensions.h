#pragma once
// Layer masks are 32-bit integers with one bit per layer; a layer number wraps at 32.
#include <cstdint>
#include <initializer_list>
#include <span>

namespace quillon {

class LayerMaskExtensions {
public:
    static constexpr bool Contains(std::int32_t mask, std::int32_t layer) {
        return ((static_cast<std::uint32_t>(mask) >> (layer & 31)) & 1u) != 0;
    }
    // Exactly the listed layers; the bits of `mask` are not kept.
    static constexpr std::int32_t FromInts(std::int32_t /*mask*/, std::span<const std::int32_t> layers) {
        std::uint32_t bits = 0;
        for (std::int32_t layer : layers) bits |= 1u << (layer & 31);
        return static_cast<std::int32_t>(bits);
    }
    static constexpr std::int32_t FromInts(std::int32_t mask, std::initializer_list<std::int32_t> layers) {
        return FromInts(mask, std::span<const std::int32_t>(layers.begin(), layers.size()));
    }
};

}  // namespace quillon
