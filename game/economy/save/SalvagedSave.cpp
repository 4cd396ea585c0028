/*
 * After a damaged save was read back, decides whether the car data still fits together and drops
 * it as a whole if not. CarGroupFault only reads, and describes the first disagreement it finds;
 * KeepConsistentSalvage keeps the group on an empty answer and otherwise deletes it, saves and
 * logs the reason.
 */
#include "game/economy/save/SalvagedSave.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefStore.h"
#include "game/app/data/SaveKeys.h"
#include "game/app/managers/MData.h"
#include "services/storage/Prefstore.h"

namespace tarnwick {

namespace {

// Why the car group cannot be trusted, or empty when it agrees.
std::string CarGroupFault() {
    int missing = 0, filled = 0;
    for (int i = 0; i < MData::CarSlotCount; ++i) {
        const std::string key = MData::CarSlotKey(i);
        if (!orvik::Prefstore::HasKey(key)) {
            ++missing;
            continue;
        }
        // A slot whose key exists with a negative value is empty, which is different from a
        // missing key.
        if (orvik::Prefstore::GetInt(key, -1) >= 0) ++filled;
    }
    // Missing slots beside a surviving counter are a fault, so all three parts must be absent to
    // pass here.
    if (missing == MData::CarSlotCount && !orvik::Prefstore::HasKey(SaveKeys::AllCarNums) &&
        !orvik::Prefstore::HasKey(SaveKeys::CarsBought))
        return "";  // nothing of it came back: the fresh game starts its own
    if (missing > 0) return std::to_string(missing) + "个车位丢失";
    if (!orvik::Prefstore::HasKey(SaveKeys::AllCarNums)) return std::string(SaveKeys::AllCarNums) + "丢失";
    if (!orvik::Prefstore::HasKey(SaveKeys::CarsBought)) return std::string(SaveKeys::CarsBought) + "丢失";
    const int count = orvik::Prefstore::GetInt(SaveKeys::AllCarNums, -1);
    if (count != filled)
        return std::string(SaveKeys::AllCarNums) + "为" + std::to_string(count) + "，车位上有" +
               std::to_string(filled) + "辆车";
    const int bought = orvik::Prefstore::GetInt(SaveKeys::CarsBought, -1);
    // The extra 1 is the first car: with CarsBought at 2, 3 cars pass and 4 do not. Fewer cars
    // than purchases are accepted.
    if (filled > bought + 1)
        return "车位上有" + std::to_string(filled) + "辆车，" + SaveKeys::CarsBought + "只有" +
               std::to_string(bought);
    return "";
}
}  // namespace

void KeepConsistentSalvage() {
    engine::PrefStore* store = engine::PlayerPrefs::Installed();
    // SetAside() is dereferenced further down, so this test must come first.
    if (!store || store->Condition() != engine::PrefStoreCondition::SetAside) return;
    const std::string fault = CarGroupFault();
    if (fault.empty()) {
        engine::Log::Info("[存档] 从损坏的存档找回了" + std::to_string(store->SetAside()->rowsRecovered) +
                          "项数据，车辆数据一致");
        return;
    }
    // The counters go with the slots; one left alone would count cars that no longer exist.
    for (int i = 0; i < MData::CarSlotCount; ++i) orvik::Prefstore::DeleteKey(MData::CarSlotKey(i));
    orvik::Prefstore::DeleteKey(SaveKeys::AllCarNums);
    orvik::Prefstore::DeleteKey(SaveKeys::CarsBought);
    orvik::Prefstore::Save();
    engine::Log::Warning("[存档] 从损坏的存档找回了" + std::to_string(store->SetAside()->rowsRecovered) +
                         "项数据；车辆数据不一致（" + fault + "），丢弃全部车位、" + SaveKeys::AllCarNums +
                         "和" + SaveKeys::CarsBought);
}

}  // namespace tarnwick
