/*
 * Turns a JSON file of named colour texts into a map and answers lookups from it. Read checks the
 * shape of the document, ParseHex judges each entry separately, and Get falls back to a fixed
 * colour for a name the map lacks.
 */
#include "game/app/palette/UiPalette.h"

#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "engine/core/Log.h"

#ifndef RICH_ASSET_DIR
#error "the game library is built with RICH_ASSET_DIR naming the assets folder"
#endif

namespace tarnwick {

namespace {

constexpr engine::Color kMissing{1, 0, 1, 1};

// Gives 0 to 15 for a hex digit of either case and -1 for other characters: 'b' gives 1 + 10 = 11.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<engine::Color> ParseHex(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha starts at 255, so "#ff8000" becomes 255, 128, 0 and stays opaque.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    // The length check above keeps this in bounds: nine characters give i = 1, 3, 5, 7 and b = 0
    // to 3.
    for (std::size_t i = 1, b = 0; i < text.size(); i += 2, ++b) {
        const int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[b] = std::uint8_t(high * 16 + low);
    }
    return engine::Color::FromRGBA8(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace

UiPalette UiPalette::Read(const std::filesystem::path& file) {
    UiPalette palette;
    palette._file = file;
    std::ifstream in(file);
    if (!in) {
        engine::Log::Error("palette: cannot read " + file.string());
        return palette;
    }
    // The false turns exceptions off; malformed JSON comes back as a discarded value, which the
    // next check catches.
    const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("colors") || !root["colors"].is_object()) {
        engine::Log::Error("palette: " + file.string() + " has no \"colors\" object");
        return palette;
    }
    for (const auto& [name, value] : root["colors"].items()) {
        std::optional<engine::Color> colour;
        if (value.is_string()) colour = ParseHex(value.get<std::string>());
        if (!colour) {
            engine::Log::Error("palette: " + file.string() + " colors." + name +
                               " is not \"#rrggbb\" or \"#rrggbbaa\"");
            continue;
        }
        palette._colours[name] = *colour;
    }
    return palette;
}

const UiPalette& UiPalette::Game() {
    // A local static is initialised once, even if several threads make the first call together.
    static const UiPalette palette = Read(std::filesystem::path(RICH_ASSET_DIR) / "palette.json");
    return palette;
}

engine::Color UiPalette::Get(const std::string& name) const {
    if (auto found = _colours.find(name); found != _colours.end()) return found->second;
    // Asked from the frame loop only, but a set read from two threads must not tear.
    static std::mutex reportedLock;
    static std::set<std::string> reported;
    std::lock_guard lock(reportedLock);
    // The key joins file and name, so two palettes lacking the same name are each reported.
    if (reported.insert(_file.string() + ":" + name).second)
        engine::Log::Error("palette: " + _file.string() + " has no colour \"" + name + "\"");
    return kMissing;
}

}  // namespace tarnwick
