#pragma once
// One trait selector of the recruitment panel: three options, of which the last two are locked
// behind a rewarded video each time the selector is shown again. On each option's button,
// child 0 is the "selected" mark, child 1 the unlocked look and child 2 the lock icon.
#include <array>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/core/bases/MBWithLog.h"

namespace features {

class MySRRecruitment : public quillon::MBWithLog {
public:
    int SelectingNums = 0;
    std::array<engine::Ref<engine::Button>, 3> AllBnts;
    bool LockBnts1 = true;
    bool LockBnts2 = true;

    void OnClickBnts(int option);
    void updateMyBnts();

protected:
    void OnEnable() override;
    void Start() override;

private:
    void Unlock(int option);
    void ShowLock(int option, bool locked);
};

}  // namespace features
