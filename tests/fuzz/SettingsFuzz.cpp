// The deployment settings file: any bytes load as a flat object of texts or are refused whole,
// and what loads reads back as the texts the file gave.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/app/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzz::QuietLog(), true);
    (void)quiet;
    const auto file = fuzz::WriteScratchFile("settings.json", fuzz::AsText(data, size));
    engine::Settings::Clear();
    engine::Settings::Set("kept", "before");
    const bool loaded = engine::Settings::LoadFile(file);
    if (!loaded && (engine::Settings::All().size() != 1 || engine::Settings::Get("kept") != "before"))
        fuzz::Fail("a refused file changed the settings");
    for (const auto& [key, value] : engine::Settings::All())
        if (engine::Settings::Get(key, value + "x") != value) fuzz::Fail("a loaded key reads back");
    return 0;
}
