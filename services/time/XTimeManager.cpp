#include "services/time/XTimeManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "services/core/ServiceSettings.h"
#include "services/net/HttpRespModel.h"
#include "services/net/HttpUtils.h"
#include "services/net/ReplyLimits.h"
#include "services/time/DeviceClock.h"

namespace orvik {

namespace {
// Real seconds since start-up as read at the start of the current frame. The base and the clock
// both use this one reading: the engine caps each frame's unscaled time at a third of a second,
// so a clock built on unscaled time would fall behind after every long frame or background span.
std::int64_t WholeFrameRealtime() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? static_cast<std::int64_t>(engine->TimeData().realtimeSinceStartup) : 0;
}
}  // namespace

std::string XTimeManager::URL_GetTime() {
    return ServiceSettings::GameServiceUrl() + "/common/time";
}

void XTimeManager::Init() {
    _timeServer = static_cast<std::int64_t>(DeviceClock::UnixSeconds()) - WholeFrameRealtime();
    engine::Ref<XTimeManager> self(this);
    HttpUtils::Instance()->Post(URL_GetTime(), std::nullopt, [self](bool success, const std::string& text) {
        if (auto* clock = self.Get()) clock->OnReply(success, text);
    });
}

void XTimeManager::OnReply(bool success, const std::string& text) {
    if (!success) {
        engine::Log::Error("==从服务器获取时间失败: 接口返回状态state=0 ==");
        return;
    }
    try {
        auto model = HttpRespModel<std::string>::Parse(text);
        if (!model || model->ok != "1" || model->time <= 10000) return;
        if (model->time > LatestTime) {
            engine::Log::Error("==从服务器获取时间失败: 时间" + std::to_string(model->time) +
                               "超出可用范围==");
            return;
        }
        _timeServer = model->time - WholeFrameRealtime();
    } catch (const std::exception& e) {
        engine::Log::Error("==从服务器获取时间失败:" + LoggedText(e.what()) + "==");
    }
}

std::int64_t XTimeManager::GetTime() const {
    return _timeServer + WholeFrameRealtime();
}

}  // namespace orvik
