/*
 * DyCheckStatus starts two routines that run independently: one waits, posts the app id and
 * version and hands the reply to OnReply, the other waits and writes a log line. IsDyCheck changes
 * only in OnReply, so it keeps its former value until a reply is handled. Each call posts again,
 * and the last reply that is accepted or fails decides the flag.
 */
#include "services/dycheck/DyCheckManager.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "services/core/ServiceSettings.h"
#include "services/net/HttpModel.h"
#include "services/net/HttpUtils.h"
#include "services/net/JsonInteger.h"
#include "services/net/ReplyLimits.h"
#include "services/psdk/PSDK.h"

namespace orvik {

void from_json(const nlohmann::json& j, DyCheckManager::DyCheck::conf& c) {
    // A missing or null field keeps its default of 0, which OnReply reads as not flagged.
    if (auto it = j.find("rv"); it != j.end() && !it->is_null()) c.rv = ReadInteger<std::int32_t>(*it);
}
void from_json(const nlohmann::json& j, DyCheckManager::DyCheck& d) {
    if (auto it = j.find("cf"); it != j.end() && !it->is_null())
        d.cf = it->get<DyCheckManager::DyCheck::conf>();
    if (auto it = j.find("vs"); it != j.end() && !it->is_null()) d.vs = it->get<std::string>();
}

void DyCheckManager::DyCheckStatus() {
    StartRoutine(GetDyCheck());
    StartRoutine(JudgingAndroid());
}

engine::Routine DyCheckManager::GetDyCheck() {
    co_await engine::Delay(3);
    // Without a started platform facade the check still goes out, with empty identity fields.
    PSDK* psdk = PSDK::Instance();
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["appid"] = psdk ? psdk->GetAppId() : std::string();
    body["version"] = psdk ? psdk->GetGameVersion() : std::string();
    // The reply can arrive after this object is destroyed; the Ref then reads null and the reply
    // is dropped, where a captured raw pointer would dangle.
    engine::Ref<DyCheckManager> self(this);
    HttpUtils::Instance()->Post(ServiceSettings::GameServiceUrl() + "/common/ggc", body.dump(),
                                [self](bool success, const std::string& text) {
                                    if (auto* manager = self.Get()) manager->OnReply(success, text);
                                });
}

void DyCheckManager::OnReply(bool success, const std::string& text) {
    if (!success) {
        IsDyCheck = false;
        engine::Log::Warning("======获取数据失败======" + LoggedText(text));
        return;
    }
    try {
        auto model = HttpModel<DyCheck>::Parse(text);
        // A readable reply with another status leaves the flag as it was, unlike a failed or
        // unreadable one, which clears it.
        if (!model || model->status != 1) return;
        const std::int32_t rv = model->data ? model->data->cf.rv : 0;
        engine::Log::Info("成功获取DyCheckManager+DyCheck===========Rv:" + std::to_string(rv));
        // Only exactly 1 sets the flag; absent data counts as 0 and clears it.
        IsDyCheck = rv == 1;
    } catch (const std::exception& e) {
        IsDyCheck = false;
        engine::Log::Warning("======获取数据失败======" + LoggedText(e.what()));
    }
}

engine::Routine DyCheckManager::JudgingAndroid() {
    co_await engine::Delay(1);
    engine::Log::Info("检测平台======");
}

}  // namespace orvik
