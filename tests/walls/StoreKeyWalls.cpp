/*
 * Finds store calls and bindings whose key begins with a string literal. FindKeyLiterals leaves
 * unguarded files alone and runs two regexes over the whole text, not line by line, so a key on
 * the line after its call is still found.
 */
#include "walls/StoreKeyWalls.h"

#include <algorithm>
#include <array>
#include <regex>
#include <string_view>

namespace walls {

namespace {

bool Guarded(const std::string& file) {
    static constexpr std::array<std::string_view, 3> layers = {"game/", "features/", "scenes/"};
    static constexpr std::array<std::string_view, 2> catalogues = {"game/app/data/SaveKeys.h",
                                                                   "features/common/FeatureSaveKeys.h"};
    // Tested before the layers, because both catalogues lie inside a guarded layer.
    if (std::find(catalogues.begin(), catalogues.end(), file) != catalogues.end()) return false;
    return std::any_of(layers.begin(), layers.end(),
                       [&](std::string_view layer) { return file.rfind(layer, 0) == 0; });
}

int LineOf(const std::string& text, std::size_t offset) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

}  // namespace

std::vector<KeyLiteral> FindKeyLiterals(const std::string& file, const std::string& text) {
    std::vector<KeyLiteral> out;
    if (!Guarded(file)) return out;
    // The store's calls take the key first; a binding takes its property first and the key second.
    // A key written as std::string("...") is a literal too.
    static const std::regex storeCall(R"(\b(?:X?Prefstore|DataPrefs|Prefs)::\w+\(\s*(?:std::string\(\s*)?")");
    static const std::regex bindCall(
        R"(\bBind\w*RP\w*\(\s*[^,()]+(?:\([^()]*\))?\s*,\s*(?:std::string\(\s*)?")");
    // Store calls are listed before bindings, so the result is not in line order.
    for (const std::regex* pattern : {&storeCall, &bindCall}) {
        for (auto it = std::sregex_iterator(text.begin(), text.end(), *pattern); it != std::sregex_iterator();
             ++it)
            out.push_back({file, LineOf(text, static_cast<std::size_t>(it->position())), it->str()});
    }
    return out;
}

}  // namespace walls
