#pragma once
// The payload of the game service's province lookup; only `province` is used.
#include <nlohmann/json.hpp>
#include <string>

namespace tarnwick {

struct UserArea {
    std::string userid, name, avatar, province, city;
};

// Missing or null fields stay empty; a field of another type throws (an unreadable reply).
inline void from_json(const nlohmann::json& json, UserArea& area) {
    auto read = [&json](const char* key, std::string& into) {
        auto it = json.find(key);
        if (it != json.end() && !it->is_null()) into = it->get<std::string>();
    };
    read("userid", area.userid);
    read("name", area.name);
    read("avatar", area.avatar);
    read("province", area.province);
    read("city", area.city);
}

}  // namespace tarnwick
