/*
 * Feeds the host's rank data from the lifetime total that HostUserInfo keeps, not from the live
 * one. One endless routine hands MData's total to HostUserInfo, the other reads it back and pushes
 * it, so a push can trail the live total by about a minute. Start launches both loops after a
 * first push, and the SDK is looked up again on each push or tap.
 */
#include "features/host/PHBManager.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "features/ranking/HostUserInfo.h"
#include "game/app/data/SaveKeys.h"
#include "game/app/managers/MData.h"
#include "game/economy/sound/SoundManager.h"
#include "services/psdk/PSDK.h"
#include "services/storage/XPrefstore.h"

namespace features {

void PHBManager::Start() {
    SetPHB();
    if (engine::Button* b = OpenPHBBtns.Get())
        b->OnClick().AddListener(
            [this] {
                OnClickPHB();
                if (tarnwick::SoundManager* s = soundManager.Get())
                    s->PlaySound(tarnwick::SoundManager::Click);
            },
            this);
    StartRoutine(AutoSetPHB());
    StartRoutine(SavaPHBData());
}

void PHBManager::SetPHB() {
    // Both branches give text, so the host gets a string however large the total is. With no total
    // saved yet, a number is drawn anew on each call.
    const std::string value = orvik::XPrefstore::HasKey(tarnwick::SaveKeys::MyAllGetMoeny)
                                  ? HostUserInfo::StoredLifetimeTotal().get_str()
                                  : std::to_string(engine::Random::Range(1500, 10000));
    orvik::PSDK* psdk = orvik::PSDK::Instance();
    // Without an SDK this push is dropped; the next round of AutoSetPHB tries again.
    if (!psdk) return;
    orvik::PDict data = orvik::PDict::object();
    data["dataType"] = 0;
    data["value"] = value;
    data["priority"] = 0;
    data["extra"] = "";
    psdk->SetRankData(data, [](bool ok, const std::string&) {
        engine::Log::Info(ok ? "设置排行榜成功" : "设置排行榜失败");
    });
}

void PHBManager::OnClickPHB() {
    HostUserInfo::RequestOnce();
    orvik::PSDK* psdk = orvik::PSDK::Instance();
    if (!psdk) return;
    orvik::PDict data = orvik::PDict::object();
    data["rankType"] = "month";
    data["dataType"] = 0;
    data["relationType"] = "all";
    data["suffix"] = "元";
    data["rankTitle"] = "财富榜";
    psdk->ShowRank(data, [](bool ok, const std::string& message) {
        if (ok) {
            engine::Log::Info("打开排行榜成功");
            return;
        }
        engine::Log::Info("打开排行榜失败");
        engine::Log::Info("失败信息：" + message);
    });
}

engine::Routine PHBManager::AutoSetPHB() {
    for (;;) {
        // Waits before pushing because Start has already pushed once.
        co_await engine::Delay(180);
        SetPHB();
    }
}

engine::Routine PHBManager::SavaPHBData() {
    for (;;) {
        co_await engine::Delay(60);
        // A missing MData skips this round and leaves the loop running.
        if (const tarnwick::MData* data = mdata.Get()) HostUserInfo::StoreLifetimeTotal(data->AllMoney());
    }
}

}  // namespace features
