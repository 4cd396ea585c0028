/*
 * Turns the recruitment configuration into shop rows, filling in each row's fields straight after
 * the template has built it and keeping a reference in Rows. Without a configuration or a template
 * it logs an error and builds nothing.
 */
#include "game/economy/shops/RecruitmentPanel.h"

namespace tarnwick {

void RecruitmentPanel::IintChildItems() {
    if (!RecruitmentConfig || !MyRecruitmentChild_pre) {
        LogError("员工商店没有配置或行模板");
        return;
    }
    const auto& items = RecruitmentConfig->MyRecruitmentItems;
    for (std::size_t i = 0; i < items.size(); ++i) {
        MyRecruitmentItems* row = MyRecruitmentChild_pre(ItemShowParents_tf.Get());
        if (!row) continue;
        row->GetSceneObject().SetName(items[i].ItemsName_str);
        row->ItemName = items[i].ItemsName_str;
        // The index counts from 0, so the third entry gets the prefix followed by 2. Milestones
        // are stored under this code, so reordering the configuration hands them to other
        // employees.
        row->ItemCoding = RecruitmentConfig->RecruitmentCoding_str + std::to_string(i);
        row->ItemIcon = IconPath(items[i].ItemsIcon_spr);
        row->ItemCost = mpz_class(static_cast<long>(items[i].ItemCost_int));
        row->ItemValueAdded = items[i].ItemValueAdded_int;
        row->UpgradeItemValueAdded = items[i].UpgradeItemValueAdded;
        row->m_Data = m_data;
        row->Coding = RecruitmentConfig->RecruitmentCoding_str;
        row->MyID = static_cast<int>(i);
        row->Addition = RecruitmentConfig->Addition;
        // With Addition off the row keeps its 0, whatever the entry says.
        if (row->Addition) row->AdditionNums = items[i].AdditionNums;
        row->upgradeInfoPanel = upgradeInfoPanel;
        Rows.emplace_back(row);
    }
}

}  // namespace tarnwick
