#pragma once
// The 35 home provinces by index, as the game service names them. The index is what the save
// keeps ("MyAreaCode") and what picks the map's unlock order; 28 (北京) stands in wherever no
// province is known.
#include <map>
#include <string>
#include <vector>

namespace tarnwick {

class ProvinceTable {
public:
    static constexpr int Count = 35;
    static constexpr int DefaultProvince = 28;
    // The names in index order, joined by commas as the table is authored.
    static constexpr const char* Names =
        "河北,山西,黑龙江,吉林,辽宁,江苏,浙江,安徽,福建,江西,山东,河南,湖北,湖南,广东,海南,四川,贵州,"
        "云南,陕西,甘肃,青海,台湾,内蒙古,广西,西藏,宁夏,新疆,北京,天津,上海,重庆,香港,澳门,神秘圣地";

    // The names split from Names, in order.
    static std::vector<std::string> Split();
    // Each name to its index.
    static std::map<std::string, int> IndexByName();
    static bool IsValid(int index) { return index >= 0 && index < Count; }
};

}  // namespace tarnwick
