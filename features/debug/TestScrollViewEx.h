#pragma once
// A developer's check of the virtualised list with board rows: one row per entry, named by index.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VirtualList.h"
#include "features/ranking/RankingRecords.h"

namespace features {

class TestScrollViewEx : public engine::Behaviour {
public:
    engine::Ref<engine::VirtualList> scrollViewEx;
    engine::Ref<engine::ScrollView> scrollView;
    engine::VirtualList::ItemFactory rowTemplate;
    std::vector<UserIndividualRanking> all_Ranks;

protected:
    void Start() override;
};

}  // namespace features
