/*
 * Runs the loading scene around two flags: Next says the province is decided, _gameRequested that
 * the load was asked for. With the save open, Awake and Start do their halves directly; with it
 * busy, WaitForSave does both later. Begin starts separate routines for the bar, the load and the
 * time-out, then takes the province from the save or sends a request. The routines never call each
 * other; they meet only through the flags and LoadGame.
 */
#include "game/economy/firstrun/LoadingControl.h"

#include <exception>

#include "engine/async/Awaiters.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefStore.h"
#include "game/app/data/SaveKeys.h"
#include "game/economy/common/Common.h"
#include "game/economy/firstrun/ProvinceTable.h"
#include "game/economy/firstrun/UserArea.h"
#include "game/economy/save/SalvagedSave.h"
#include "services/net/HttpModel.h"
#include "services/net/HttpUtils.h"
#include "services/net/ReplyLimits.h"
#include "services/storage/Prefstore.h"
#include "services/time/XTimeManager.h"
#include "services/tools/XTools.h"

namespace tarnwick {

namespace {
// Kept per running engine rather than in the controller, so the province can still be read once
// the loading scene is gone.
struct AreaCountSlot {
    int value = ProvinceTable::DefaultProvince;
};
}  // namespace

int LoadingControl::AreaCount() {
    AreaCountSlot* slot = engine::Engine::CurrentScoped<AreaCountSlot>();
    return slot ? slot->value : ProvinceTable::DefaultProvince;
}

void LoadingControl::SetAreaCount(int index) {
    if (AreaCountSlot* slot = engine::Engine::CurrentScoped<AreaCountSlot>()) slot->value = index;
}

namespace {
bool SaveIsBusy() {
    const engine::PrefStore* store = engine::PlayerPrefs::Installed();
    return store && store->Condition() == engine::PrefStoreCondition::Busy;
}
}  // namespace

void LoadingControl::Awake() {
    // The tools keep their ids in the save: they must not mint new ones over a save still locked.
    _waitingForSave = SaveIsBusy();
    if (!_waitingForSave) StartUp();
}

// The salvage step comes before the tools, since they read and write ids in the save. MyArea must
// be filled before Begin, because a reply is looked up in it.
void LoadingControl::StartUp() {
    KeepConsistentSalvage();
    XToolsData::InitXTools();
    MyArea = ProvinceTable::IndexByName();
    if (orvik::XTimeManager* clock = orvik::XTimeManager::Instance()) clock->Init();
}

void LoadingControl::Start() {
    if (engine::Image* bar = PgBar.Get()) bar->SetFillAmount(0);
    if (_waitingForSave) {
        StartRoutine(WaitForSave());
        return;
    }
    Begin();
}

engine::Routine LoadingControl::WaitForSave() {
    engine::Label* label = _statusText.Get();
    const std::string before = label ? label->Text() : "";
    if (label) label->SetText(SaveBusyText);
    engine::Log::Warning("[LoadingControl]: 存档正被占用，每秒重试一次");
    for (;;) {
        co_await engine::Delay(SaveRetryInterval);
        engine::PrefStore* store = engine::PlayerPrefs::Installed();
        // The wait ends when there is no store, when its condition is no longer Busy, or when
        // RetryOpen succeeds. The store is fetched anew each round, and the null test must come
        // first.
        if (!store || store->Condition() != engine::PrefStoreCondition::Busy || store->RetryOpen()) break;
    }
    _waitingForSave = false;
    // The label is looked up again because it may have been destroyed during the wait.
    if (engine::Label* shown = _statusText.Get()) shown->SetText(before);
    StartUp();
    Begin();
}

void LoadingControl::Begin() {
    StartRoutine(FillProgress());
    StartRoutine(LoadWhenDecided());
    StartRoutine(DecideAtTimeOut());
    if (orvik::Prefstore::HasKey(SaveKeys::MyAreaCode)) {
        int stored = orvik::Prefstore::GetInt(SaveKeys::MyAreaCode, ProvinceTable::DefaultProvince);
        // A damaged save must not pick a map that does not exist.
        if (!ProvinceTable::IsValid(stored)) {
            engine::Log::Warning("[LoadingControl]: the stored province " + std::to_string(stored) +
                                 " is not one of the table; using " +
                                 std::to_string(ProvinceTable::DefaultProvince));
            stored = ProvinceTable::DefaultProvince;
        }
        // Sets the same state as Decide but leaves the stored key alone: a stored 40 is played as
        // 28 without being rewritten.
        AreaCode = stored;
        SetAreaCount(stored);
        Next = true;
    } else {
        SendRequest();
    }
}

void LoadingControl::SendRequest() {
    // The answer may arrive after the controller is destroyed, so the handler holds a Ref and then
    // does nothing.
    engine::Ref<LoadingControl> self(this);
    ReplyHandler answer = [self](bool success, const std::string& text) {
        if (LoadingControl* control = self.Get()) control->OnReply(success, text);
    };
    if (_requestProvince) {
        _requestProvince(std::move(answer));
        return;
    }
    // Without a client the failure is delivered on the spot, so the default is decided here and
    // not at the time-out.
    if (orvik::HttpUtils* http = orvik::HttpUtils::Instance())
        http->Post(Common::URL_GetUserInfo(), std::nullopt, std::move(answer));
    else
        answer(false, "no HTTP client");
}

void LoadingControl::OnReply(bool success, const std::string& text) {
    // The province is decided once: an answer after the time-out (or after an earlier answer)
    // would move the player to another map under the loaded game.
    if (Next || _gameRequested) {
        engine::Log::Info("[LoadingControl]: a late province answer is ignored");
        return;
    }
    if (!success) {
        engine::Log::Warning("======获取地区数据失败======" + orvik::LoggedText(text));
        Decide(ProvinceTable::DefaultProvince);
        return;
    }
    try {
        auto model = HttpModel<UserArea>::Parse(text);
        if (!model || model->status != 1 || !model->data) return;  // the time-out decides
        UserAreas = model->data->province;
        DecideFromName(UserAreas);
        engine::Log::Info("成功获取地区数据===你是" + orvik::LoggedText(UserAreas) + "地区的");
    } catch (const std::exception& e) {
        // A reply that cannot be read leaves Next false, so unlike a failed request it waits for
        // the time-out.
        engine::Log::Warning("======获取地区数据失败======" + orvik::LoggedText(e.what()));
    }
}

// The match is exact: "广东" gives 14, while a reply without a province arrives as an empty name and
// falls back to 28.
void LoadingControl::DecideFromName(const std::string& name) {
    auto it = MyArea.find(name);
    if (it != MyArea.end()) {
        Decide(it->second);
    } else {
        engine::Log::Info("Key not found");
        Decide(ProvinceTable::DefaultProvince);
    }
}

void LoadingControl::Decide(int index) {
    AreaCode = index;
    SetAreaCount(index);
    // Once this key exists, later runs take the province from the save and send no request.
    orvik::Prefstore::SetInt(SaveKeys::MyAreaCode, index);
    Next = true;
}

void LoadingControl::LoadGame() {
    // Both LoadWhenDecided and DecideAtTimeOut can end here, and only the first call may load.
    if (_gameRequested) return;
    _gameRequested = true;
    if (engine::Behaviour* loader = _gameLoader.Get()) {
        loader->SetEnabled(true);
    } else if (engine::Engine* running = engine::Engine::Current()) {
        running->Scenes().LoadScene(GameSceneBuildIndex);  // at the start of the next frame
    }
    // This also covers the routine that made the call, so LoadGame has to stay the last statement
    // of its callers.
    StopAllRoutines();
}

engine::Routine LoadingControl::FillProgress() {
    // Has no end of its own; LoadGame stops it. From empty, the bar needs 40 steps, about 4 s.
    for (;;) {
        co_await engine::Delay(ProgressInterval);
        if (engine::Image* bar = PgBar.Get()) bar->SetFillAmount(bar->FillAmount() + ProgressStep);
    }
}

engine::Routine LoadingControl::LoadWhenDecided() {
    co_await engine::Delay(1.0);
    // The two waits add up to FirstLook. A province decided at 1.4 s is seen at the 1.6 s look and
    // loads at about 1.9 s.
    co_await engine::Delay(FirstLook - 1.0);
    while (!Next) co_await engine::Delay(LookInterval);
    if (engine::Image* bar = PgBar.Get()) bar->SetFillAmount(0.8f);
    co_await engine::Delay(LoadAfterDecided);
    if (engine::Image* bar = PgBar.Get()) bar->SetFillAmount(1);
    LoadGame();
}

engine::Routine LoadingControl::DecideAtTimeOut() {
    co_await engine::Delay(TimeOut);
    co_await engine::Delay(TimeOutGrace);
    // If an answer came in just before, at 5.05 s say, LoadWhenDecided does the loading.
    if (Next || _gameRequested) co_return;
    engine::Log::Info("地区获取失败");
    Decide(ProvinceTable::DefaultProvince);
    LoadGame();
}

}  // namespace tarnwick
