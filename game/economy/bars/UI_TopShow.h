#pragma once
// The top bar: the balance (on up to three labels), the car count, the number of opened areas
// and the upgrade level. It shows itself half a second after its first frame, once it follows
// the save data.
#include "engine/core/Ref.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "framework/core/bases/MBWithLog.h"

namespace tarnwick {

class MData;

class UI_TopShow : public quillon::MBWithLog {
public:
    static constexpr float SetUpDelaySeconds = 0.5f;

    engine::Ref<MData> m_Data;  // resolved when left empty
    engine::Ref<engine::Label> MoneyNums_Text, CarNums_Text, AreaNums_Text, MS_MoneyNums_Text,
        CP_MoneyNums_Text, Car_Level_Text;

    void ShowCarCount(int cars);

protected:
    void Start() override;
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    engine::Routine SetUpLater();

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::CompositeDisposable _subscriptions;
};

}  // namespace tarnwick
