#pragma once
// What a picture file says about itself before any of it is decoded: its pixel size (PNG, JPG,
// SVG) and, for an SVG, how many coordinates its paths hold. A file past the bounds below is
// refused before the decoder sees it, so a huge or pathological picture (a download, a damaged
// asset) cannot stall the game or take its memory.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct PictureBounds {
    static constexpr int MaxSide = 4096;
    static constexpr long long MaxPixels = 8LL * 1024 * 1024;
    // Numbers in an SVG's path data and point lists, about twice its points.
    static constexpr long long MaxSvgPathNumbers = 20000;
    static constexpr std::size_t MaxFileBytes = 32u * 1024 * 1024;
};

struct PictureHeader {
    enum class Kind { Png, Jpeg, Svg } kind = Kind::Png;
    int width = 0;
    int height = 0;
};

// The header of an encoded picture within the bounds; nullopt with `why` filled when the bytes
// are no PNG, JPG or SVG, say no size, or say one past the bounds.
std::optional<PictureHeader> ReadPictureHeader(std::string_view bytes, std::string& why);

}  // namespace engine
