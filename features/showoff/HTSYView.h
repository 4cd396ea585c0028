#pragma once
// Builds the show-off panel in code on its own canvas: the rival's picture and speech bubble,
// her anger meter and its panel, the three gifts with their video counters and the first-visit
// dialogue, wired to an HTSYManager. The panel starts hidden; the caller gives the open button.
#include <filesystem>

namespace features {

class HTSYManager;

HTSYManager* BuildHTSYPanel(const std::filesystem::path& assetDir);

}  // namespace features
