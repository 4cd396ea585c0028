// Picture headers as they arrive in downloads and asset files: any bytes are either refused with
// a reason or answered with a size inside the bounds, before any decoder sees them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/render/PictureBounds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = fuzz::AsText(data, size);
    std::string why;
    const auto header = engine::ReadPictureHeader(input, why);
    if (!header) {
        if (why.empty()) fuzz::Fail("refused without a reason");
        return 0;
    }
    if (header->width <= 0 || header->height <= 0 || header->width > engine::PictureBounds::MaxSide ||
        header->height > engine::PictureBounds::MaxSide ||
        static_cast<long long>(header->width) * header->height > engine::PictureBounds::MaxPixels)
        fuzz::Fail("a size outside the bounds accepted");
    return 0;
}
