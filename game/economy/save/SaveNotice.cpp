/*
 * Polls the store each frame and shows at most one toast about its condition and one about a
 * failed save. The condition comes first, and a flag for each message keeps it from being
 * repeated.
 */
#include "game/economy/save/SaveNotice.h"

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Toast.h"
#include "game/app/core/AppCore.h"

namespace tarnwick {

namespace {
const char* ConditionText(engine::PrefStoreCondition condition) {
    switch (condition) {
        case engine::PrefStoreCondition::SetAside:
            return SaveNotice::SetAsideText;
        case engine::PrefStoreCondition::Newer:
            return SaveNotice::NewerText;
        case engine::PrefStoreCondition::Unwritable:
            return SaveNotice::UnwritableText;
        default:
            return nullptr;  // a busy save is the loading screen's to tell
    }
}
}  // namespace

void SaveNotice::Update() {
    if (!AppCore::AppInitialized().Value()) return;
    engine::PrefStore* store = engine::PlayerPrefs::Installed();
    if (!store) return;
    if (!_toldCondition) {
        // Set even when there is nothing to say, so the condition is looked at only on the first
        // frame that gets here.
        _toldCondition = true;
        if (const char* text = ConditionText(store->Condition())) {
            engine::Toast::Show(text, engine::ToastPosition::Center, ToastSeconds);
            // An unsaved run's failing saves are already said.
            _toldSaveFailed = store->Condition() != engine::PrefStoreCondition::SetAside;
            // Leaves a failed-save toast to a later frame, so the two are not raised together.
            return;
        }
    }
    if (!_toldSaveFailed && store->SaveEverFailed()) {
        _toldSaveFailed = true;
        engine::Toast::Show(SaveFailedText, engine::ToastPosition::Center, ToastSeconds);
    }
}

}  // namespace tarnwick
