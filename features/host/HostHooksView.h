#pragma once
// The host platform's hooks on the main screen: the rank board push, the sidebar entry with its
// one-time reward, and screen recording with its share prompt.
#include <filesystem>

namespace features {

void BuildHostHooks(const std::filesystem::path& assetDir);

}  // namespace features
