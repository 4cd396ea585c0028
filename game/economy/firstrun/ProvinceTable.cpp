/*
 * Turns the comma-joined names into a list and then a map, so a name's place in the string is its
 * index.
 */
#include "game/economy/firstrun/ProvinceTable.h"

#include <string_view>

namespace tarnwick {

std::vector<std::string> ProvinceTable::Split() {
    std::vector<std::string> names;
    std::string_view rest = Names;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        // When no comma is left, substr takes the whole remainder as the last name.
        names.emplace_back(rest.substr(0, comma));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return names;
}

std::map<std::string, int> ProvinceTable::IndexByName() {
    std::map<std::string, int> byName;
    const std::vector<std::string> names = Split();
    for (std::size_t i = 0; i < names.size(); ++i) byName.emplace(names[i], static_cast<int>(i));
    return byName;
}

}  // namespace tarnwick
