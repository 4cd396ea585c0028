#include "game/economy/firstrun/GameInitController.h"

#include "engine/app/Settings.h"
#include "engine/async/Awaiters.h"
#include "engine/rx/AddTo.h"
#include "engine/tween/Tweens.h"
#include "framework/core/data/BigInteger.h"
#include "game/app/data/SaveKeys.h"
#include "game/app/managers/MData.h"
#include "services/storage/Prefstore.h"

namespace tarnwick {

void GameInitController::WriteMoney(const MData& data) {
    orvik::Prefstore::SetString(SaveKeys::Money, quillon::ToDecimalString(data.Money.Value()));
}

void GameInitController::Start() {
    if (engine::CanvasGroup* group = MainUICG.Get()) {
        group->SetAlpha(0);
        engine::Ref<engine::CanvasGroup> fading = group;
        engine::Tweens::Float(this, 0, 1, 2,
                              [fading](const float& a) {
                                  if (engine::CanvasGroup* g = fading.Get()) g->SetAlpha(a);
                              })
            ->SetEase(engine::Ease::OutQuad)
            .SetDelay(1);
    }
    StartRoutine(Autosave());
}

void GameInitController::OnDisable() {
    _subscriptions.Clear();
}

engine::Routine GameInitController::Autosave() {
    // The balance is written only once MData has loaded it, never its default over a save.
    engine::Ref<MData> data = co_await MData::ResolveAsync();
    if (!data) co_return;
    mData = data;
    engine::AddTo(data->Money.Subscribe([this](const mpz_class&) {
        if (MData* d = mData.Get()) WriteMoney(*d);
    }),
                  _subscriptions);
    // A test run may turn the timed save off, so only what the game's actions commit themselves
    // reaches the disk, however slowly the run's frames come.
    if (engine::Settings::Get(AutosaveSetting, "1") == "0") {
        Log("自动存档已关闭 (" + std::string(AutosaveSetting) + "=0)");
        co_return;
    }
    for (;;) {
        co_await engine::Delay(AutosaveSeconds);
        SaveNow();
    }
}

void GameInitController::SaveNow() {
    MData* data = mData.Get();
    if (!data) return;
    WriteMoney(*data);
    orvik::Prefstore::Save();
}

void GameInitController::OnApplicationPause(bool paused) {
    if (paused) SaveNow();
}

void GameInitController::OnApplicationQuit() {
    SaveNow();
}

}  // namespace tarnwick
