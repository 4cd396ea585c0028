/*
 * Adds up the bonus of the items whose key exists in the store; only the key's presence counts,
 * not its value. Keys end in the item's list position, so reordering a configuration moves
 * ownership to other items.
 */
#include "game/economy/shops/BonusSums.h"

#include "game/app/data/SaveKeys.h"
#include "services/storage/Prefstore.h"

namespace tarnwick {

float OwnedAssetsBonus(const TaskConfiguration& assets) {
    float sum = 0;
    // With Addition off the group adds nothing, whatever is owned.
    if (!assets.Addition) return sum;
    for (std::size_t i = 0; i < assets.MySingeItems.size(); ++i)
        if (orvik::Prefstore::HasKey(SaveKeys::Task + assets.TaskCoding_str + std::to_string(i)))
            sum += assets.MySingeItems[i].AdditionNums;
    return sum;
}

float SeniorEmployeesBonus(const RecruitmentConfiguration& employees) {
    float sum = 0;
    if (!employees.Addition) return sum;
    for (std::size_t i = 0; i < employees.MyRecruitmentItems.size(); ++i)
        if (orvik::Prefstore::HasKey(SaveKeys::Recruitment_Level_Achieve20 + employees.RecruitmentCoding_str +
                                     std::to_string(i)))
            sum += employees.MyRecruitmentItems[i].AdditionNums;
    return sum;
}

}  // namespace tarnwick
