/*
 * Builds the income shop's rows from the configuration, filling in the fields that each row's
 * Start reads.
 */
#include "game/economy/shops/EarningsSecondPanel.h"

namespace tarnwick {

void EarningsSecondPanel::IintChildItems() {
    if (!eariningConfiguration || !MyEariningChild_pre) {
        LogError("收益商店没有配置或行模板");
        return;
    }
    const auto& items = eariningConfiguration->MyEariningSingeItems;
    for (std::size_t i = 0; i < items.size(); ++i) {
        EarningSingleItem* row = MyEariningChild_pre(ItemShowParents_tf.Get());
        // A row that could not be made is skipped, yet i still advances, so the rows after it keep
        // their codes.
        if (!row) continue;
        row->GetSceneObject().SetName(items[i].ItemsName_str);
        row->ItemName = items[i].ItemsName_str;
        // The code ends in the list position and completes the row's save keys: code "A" at index
        // 2 gives "A2".
        row->ItemCoding = eariningConfiguration->EariningCoding_str + std::to_string(i);
        row->ItemIcon = IconPath(items[i].ItemsIcon_spr);
        row->ItemCost = mpz_class(static_cast<long>(items[i].ItemCost_int));
        row->ItemValueAdded = mpz_class(static_cast<long>(items[i].ItemValueAdded_int));
        row->UpgradeItemValueAdded = items[i].UpgradeItemValueAdded;
        row->m_Data = m_data;
        Rows.emplace_back(row);
    }
}

}  // namespace tarnwick
