#include "game/economy/save/SalvagedSave.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefStore.h"
#include "game/app/managers/MData.h"
#include "game/economy/common/Common.h"
#include "services/storage/Prefstore.h"

namespace tarnwick {

namespace {
constexpr const char* CarsBoughtKey = "CarsBought";

// Why the car group cannot be trusted, or empty when it agrees.
std::string CarGroupFault() {
    int missing = 0, filled = 0;
    for (int i = 0; i < MData::CarSlotCount; ++i) {
        const std::string key = MData::CarSlotKey(i);
        if (!orvik::Prefstore::HasKey(key)) {
            ++missing;
            continue;
        }
        if (orvik::Prefstore::GetInt(key, -1) >= 0) ++filled;
    }
    if (missing == MData::CarSlotCount && !orvik::Prefstore::HasKey(Common::AllCarNums) &&
        !orvik::Prefstore::HasKey(CarsBoughtKey))
        return "";  // nothing of it came back: the fresh game starts its own
    if (missing > 0) return std::to_string(missing) + "个车位丢失";
    if (!orvik::Prefstore::HasKey(Common::AllCarNums)) return std::string(Common::AllCarNums) + "丢失";
    if (!orvik::Prefstore::HasKey(CarsBoughtKey)) return std::string(CarsBoughtKey) + "丢失";
    const int count = orvik::Prefstore::GetInt(Common::AllCarNums, -1);
    if (count != filled)
        return std::string(Common::AllCarNums) + "为" + std::to_string(count) + "，车位上有" +
               std::to_string(filled) + "辆车";
    const int bought = orvik::Prefstore::GetInt(CarsBoughtKey, -1);
    if (filled > bought + 1)
        return "车位上有" + std::to_string(filled) + "辆车，" + CarsBoughtKey + "只有" +
               std::to_string(bought);
    return "";
}
}  // namespace

void KeepConsistentSalvage() {
    engine::PrefStore* store = engine::PlayerPrefs::Installed();
    if (!store || store->Condition() != engine::PrefStoreCondition::SetAside) return;
    const std::string fault = CarGroupFault();
    if (fault.empty()) {
        engine::Log::Info("[存档] 从损坏的存档找回了" + std::to_string(store->SetAside()->rowsRecovered) +
                          "项数据，车辆数据一致");
        return;
    }
    for (int i = 0; i < MData::CarSlotCount; ++i) orvik::Prefstore::DeleteKey(MData::CarSlotKey(i));
    orvik::Prefstore::DeleteKey(Common::AllCarNums);
    orvik::Prefstore::DeleteKey(CarsBoughtKey);
    orvik::Prefstore::Save();
    engine::Log::Warning("[存档] 从损坏的存档找回了" + std::to_string(store->SetAside()->rowsRecovered) +
                         "项数据；车辆数据不一致（" + fault + "），丢弃全部车位、" + Common::AllCarNums +
                         "和" + CarsBoughtKey);
}

}  // namespace tarnwick
