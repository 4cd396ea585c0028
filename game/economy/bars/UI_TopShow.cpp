/*
 * Mirrors the save data on the top bar's labels. Start finds the canvas group and launches
 * SetUpLater, which obtains MData, waits, reveals the bar and then subscribes one handler per
 * figure. The handlers reach the bar through a Ref, and OnDestroy clears the subscriptions.
 */
#include "game/economy/bars/UI_TopShow.h"

#include <string>

#include "engine/async/Awaiters.h"
#include "game/app/managers/MData.h"
#include "game/economy/income/MyCarController.h"
#include "game/economy/moneytext/MyNumericConversion.h"

namespace tarnwick {

void UI_TopShow::Start() {
    canvasGroup = GetSceneObject().GetComponent<engine::CanvasGroup>();
    StartRoutine(SetUpLater());
}

// Also called from the bottom bar after a merge, which changes the number of cars without touching
// CarsBought.
void UI_TopShow::ShowCarCount(int cars) {
    if (engine::Label* l = CarNums_Text.Get()) l->SetText(std::to_string(cars));
}

engine::Routine UI_TopShow::SetUpLater() {
    if (!m_Data) m_Data = co_await MData::ResolveAsync();
    co_await engine::Delay(SetUpDelaySeconds);
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(1);
    MData* data = m_Data.Get();
    if (!data) {
        LogError("顶部栏缺少MData");
        co_return;
    }
    engine::Ref<UI_TopShow> self = this;
    _subscriptions.Add(data->Money.Subscribe([self](const mpz_class& money) {
        UI_TopShow* bar = self.Get();
        if (!bar) return;
        const std::string text = MyNumericConversion::ConvertNumberToString(money) + "元";
        // The same text goes to each of the three balance labels, and one left unset in the scene
        // is skipped.
        for (const auto* label : {&bar->MoneyNums_Text, &bar->MS_MoneyNums_Text, &bar->CP_MoneyNums_Text})
            if (engine::Label* l = label->Get()) l->SetText(text);
    }));
    // CarsBought serves only as a signal. Its value is ignored because it counts purchases, while
    // merges reduce the cars actually present.
    _subscriptions.Add(data->CarsBought.Subscribe([self](std::int32_t) {
        const MyCarController* cars = MyCarController::Instance();
        if (UI_TopShow* bar = self.Get()) bar->ShowCarCount(cars ? cars->AllCarNums() : 0);
    }));
    _subscriptions.Add(data->AreasOpened.Subscribe([self](std::int32_t v) {
        UI_TopShow* bar = self.Get();
        if (engine::Label* l = bar ? bar->AreaNums_Text.Get() : nullptr) l->SetText(std::to_string(v));
    }));
    _subscriptions.Add(data->UpgradesBought.Subscribe([self](std::int32_t v) {
        UI_TopShow* bar = self.Get();
        if (engine::Label* l = bar ? bar->Car_Level_Text.Get() : nullptr)
            l->SetText("等级:" + std::to_string(v));
    }));
}

}  // namespace tarnwick
