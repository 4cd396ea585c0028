#pragma once
// Builds the secretaries panel in code on its own canvas: the carousel of 27 portraits with its
// arrows, page text and speech bubble, the figures and buttons, the avatar strip, the trait
// selectors and the offer popup, wired to a MySRPanel. The panel starts hidden.
#include <filesystem>

namespace features {

class MySRPanel;

// Reads assets/config/secretaries.json and the pictures it names; a missing file is logged and
// leaves an empty panel that still opens and closes.
MySRPanel* BuildMySRPanel(const std::filesystem::path& assetDir);

}  // namespace features
