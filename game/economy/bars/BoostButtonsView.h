#pragma once
// The tap income's video boosts on the main screen: double tap income, automatic tapping and one
// more coin per tap, each a round button with its countdown or figure above it, and the value of
// one tap. They sit in a row at the foot of the map, between the entry columns and over the
// bottom bar, and are wired to the running tap-income controller.
#include <filesystem>

namespace tarnwick {

void BuildBoostButtons(const std::filesystem::path& assetDir);

}  // namespace tarnwick
