#pragma once
// One province's row on the province board: its rank, name, number of ranked players and its
// top players in slots.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "features/ranking/SingleRank.h"

namespace features {

class AreaSingleRank : public engine::Behaviour {
public:
    int RankNum = 0;
    std::string Name;
    int Count = 0;
    engine::Ref<engine::Label> RankNum_Text;
    engine::Ref<engine::Label> Name_Text;
    engine::Ref<engine::Label> Count_Text;
    std::vector<engine::Ref<SingleRank>> SingleRanks;

    void init();
};

}  // namespace features
