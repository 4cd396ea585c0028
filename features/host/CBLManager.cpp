/*
 * Drives the sidebar reward from the platform's answers and one stored key. Start asks whether the
 * host has a sidebar, which decides if the entry button shows, and whether this launch came from
 * it, which decides if the reward panel shows; the second question is asked again on each return
 * to the foreground. Claiming writes the key, and from then on both checks keep their object
 * hidden.
 */
#include "features/host/CBLManager.h"

#include "engine/core/Log.h"
#include "engine/ui/Toast.h"
#include "features/common/FeatureSaveKeys.h"
#include "game/app/managers/MData.h"
#include "game/economy/bars/ShowTips.h"
#include "services/psdk/PSDK.h"
#include "services/storage/XPrefstore.h"

namespace features {

using orvik::XPrefstore;

namespace {
// Accepts null, so a button or panel that was never assigned is passed over.
void SetShown(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void CBLManager::Start() {
    if (!showTips) showTips = tarnwick::ShowTips::Instance();  // may be placed after this one
    // The answer may arrive after this component is gone, so the callback holds a reference and
    // gives up when it is empty.
    engine::Ref<CBLManager> self(this);
    if (orvik::PSDK* psdk = orvik::PSDK::Instance()) {
        psdk->DYCheckSideBar([self](bool ok, const std::string&) {
            CBLManager* me = self.Get();
            if (!me) return;
            engine::SceneObject* button = me->cblBnts ? &me->cblBnts->GetSceneObject() : nullptr;
            if (!ok) {
                engine::Log::Info("=====主页按钮=不支持跳转侧边栏 直接禁用按钮");
                // The button shows in one case of three: the host supports the sidebar and the
                // reward key is absent. If the platform has no instance, no answer comes and the
                // button stays as it was built.
                SetShown(button, false);
            } else if (XPrefstore::HasKey(FeatureSaveKeys::CblReward)) {
                engine::Log::Info("====主页按钮==支持跳转主页  但是领取过了 隐藏掉");
                SetShown(button, false);
            } else {
                engine::Log::Info("=====主页按钮=支持跳转主页 没有领取过了 显示按钮");
                SetShown(button, true);
            }
        });
    }
    // Covers the launch itself; OnApplicationPause covers later returns.
    CheckFromSideBar();
    if (engine::Button* b = cblBnts.Get()) b->OnClick().AddListener([this] { OpenCblTipsPanel(); }, this);
    if (engine::Button* b = GoToMainBnts.Get()) b->OnClick().AddListener([this] { GoToMain(); }, this);
    if (engine::Button* b = GetRewardsBtns.Get())
        b->OnClick().AddListener([this] { GetRewardsPanel(); }, this);
}

void CBLManager::CheckFromSideBar() {
    orvik::PSDK* psdk = orvik::PSDK::Instance();
    if (!psdk) return;
    engine::Ref<CBLManager> self(this);
    psdk->DYCheckFromSideBar([self](bool ok, const std::string&) {
        CBLManager* me = self.Get();
        if (!me) return;
        // Only the key's presence counts, not its value. A false result also hides a panel that is
        // already open, for instance when the player leaves and comes back by another way.
        const bool show = ok && !XPrefstore::HasKey(FeatureSaveKeys::CblReward);
        engine::Log::Info(show ? "====显示奖励面板==通过侧边栏进入 显示奖励"
                               : "====显示奖励面板==未通过侧边栏进入 不显示奖励");
        SetShown(me->ShowRewardPanel.Get(), show);
    });
}

void CBLManager::OnApplicationPause(bool paused) {
    if (paused) {
        engine::Log::Info("进入后台");
        return;
    }
    // Reached on resume only: the player may have gone to the sidebar and returned without
    // restarting the game.
    CheckFromSideBar();
}

void CBLManager::OpenCblTipsPanel() {
    if (engine::Button* b = GoToMainBnts.Get()) b->GetSceneObject().SetActive(true);
    SetShown(CblTipsPanel.Get(), true);
}

void CBLManager::GoToMain() {
    if (orvik::PSDK* psdk = orvik::PSDK::Instance())
        psdk->DYStartToSideBar([](bool ok, const std::string&) {
            if (!ok) engine::Toast::Show("打开失败", engine::ToastPosition::Top);
        });
    // Closes the tips without waiting for the host's answer; a failure is reported by the toast
    // alone. That callback captures nothing, so it can run after this component is gone.
    SetShown(CblTipsPanel.Get(), false);
}

void CBLManager::GetRewardsPanel() {
    // The button stays reachable for a frame after a claim; the reward is once per save.
    if (XPrefstore::HasKey(FeatureSaveKeys::CblReward)) {
        SetShown(ShowRewardPanel.Get(), false);
        return;
    }
    if (engine::Button* b = cblBnts.Get()) b->GetSceneObject().SetActive(false);
    // A balance of 5,000 becomes 25,000.
    if (tarnwick::MData* data = mData.Get()) data->Money.SetValue(data->Money.Value() + Reward);
    engine::Toast::Show("领取成功", engine::ToastPosition::Top);
    if (tarnwick::ShowTips* tips = showTips.Get()) tips->PlayCoinsEffect();
    // From here on the check at the top of this method turns further taps away.
    XPrefstore::SetInt(FeatureSaveKeys::CblReward, 1);
    SetShown(ShowRewardPanel.Get(), false);
}

}  // namespace features
