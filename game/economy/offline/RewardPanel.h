#pragma once
// The ad gift: a random sum scaled by the per-second income, paid after a rewarded video watched
// to the end. Each opening draws a new sum; sign-in and the wheel pay the last one drawn.
#include <gmpxx.h>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "framework/core/bases/MBWithLog.h"

namespace tarnwick {

class MData;

class RewardPanel : public quillon::MBWithLog {
public:
    engine::Ref<MData> mData;
    engine::Ref<engine::CanvasGroup> MyPanelCanvas;
    engine::Ref<engine::Label> myRewardNum_t;
    engine::Ref<engine::Button> MyReceiveBtns, CloseBtns;
    mpz_class myRewardNum;

    // a in [1000, 1500) × the stored per-second income; below 10000 a sum in [10000, 15000).
    void initData();
    // Showing draws a new sum.
    void OpenOrHideMyPanel(bool Show);

protected:
    void Start() override;

private:
    void Receive();
    engine::Routine ResolveData();
};

}  // namespace tarnwick
