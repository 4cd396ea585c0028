/*
 * Copies the row's fields into its labels, so they must be filled before init runs; unset labels
 * are skipped.
 */
#include "features/ranking/AreaSingleRank.h"

namespace features {

void AreaSingleRank::init() {
    if (engine::Label* l = RankNum_Text.Get()) l->SetText("第" + std::to_string(RankNum) + "名");
    if (engine::Label* l = Name_Text.Get()) l->SetText(Name);
    if (engine::Label* l = Count_Text.Get()) l->SetText(std::to_string(Count) + "人");
}

}  // namespace features
