/*
 * Keeps one of three options chosen and puts two of them behind a rewarded video. Each enable
 * resets the choice and both locks; a click then either moves the selection or, on a locked
 * option, starts a video whose callback unlocks and selects it. The lock flags decide what a click
 * does while the child objects merely display them, so both have to change together.
 */
#include "features/secretaries/MySRRecruitment.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "game/economy/common/RewardedVideo.h"

namespace features {

namespace {
// Returns null for an unset button or a missing child, so a button with fewer children just lacks
// that look.
engine::SceneObject* ChildOf(const engine::Ref<engine::Button>& button, std::size_t index) {
    if (!button || button->GetSceneObject().ChildCount() <= index) return nullptr;
    return button->GetSceneObject().Child(index);
}
}  // namespace

void MySRRecruitment::OnEnable() {
    // Unlocks last only while the panel stays shown.
    SelectingNums = 0;
    LockBnts1 = LockBnts2 = true;
    updateMyBnts();
    ShowLock(1, true);
    ShowLock(2, true);
}

void MySRRecruitment::Start() {
    for (int k = 0; k < 3; ++k)
        if (AllBnts[k]) AllBnts[k]->OnClick().AddListener([this, k] { OnClickBnts(k); }, this);
}

void MySRRecruitment::ShowLock(int option, bool locked) {
    if (auto* unlocked = ChildOf(AllBnts[option], 1)) unlocked->SetActive(!locked);
    if (auto* lock = ChildOf(AllBnts[option], 2)) lock->SetActive(locked);
}

// Expects 1 or 2, since any value but 1 clears the second lock; option 0 counts as unlocked and
// goes straight to selection.
void MySRRecruitment::Unlock(int option) {
    (option == 1 ? LockBnts1 : LockBnts2) = false;
    ShowLock(option, false);
    SelectingNums = option;
    updateMyBnts();
}

void MySRRecruitment::OnClickBnts(int option) {
    Log("==========当前按钮序号" + std::to_string(option));
    if (option < 0 || option > 2) return;
    const bool locked = option == 1 ? LockBnts1 : option == 2 ? LockBnts2 : false;
    if (!locked) {
        SelectingNums = option;
        updateMyBnts();
        return;
    }
    // The selection stays as it was until the callback runs; option is captured by value, so the
    // clicked one is unlocked.
    tarnwick::ShowRewardedVideo(*this, "UnlockSecretaryType", [this, option] { Unlock(option); });
}

void MySRRecruitment::updateMyBnts() {
    for (int k = 0; k < 3; ++k)
        if (auto* mark = ChildOf(AllBnts[k], 0)) mark->SetActive(k == SelectingNums);
}

}  // namespace features
