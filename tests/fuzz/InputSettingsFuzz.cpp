// The input manager's tunables file: any bytes give the settings or nullopt, never a throw.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "framework/core/input/MInputSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzz::QuietLog(), true);
    (void)quiet;
    const auto file = fuzz::WriteScratchFile("input.json", fuzz::AsText(data, size));
    const auto settings = quillon::MInputSettings::Load(file.string());
    if (settings && size == 0) fuzz::Fail("an empty file gave settings");
    return 0;
}
