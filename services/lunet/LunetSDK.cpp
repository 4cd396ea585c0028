/*
 * Runs the backend session as a chain of coroutines that all send through Post. InitSDK authorises
 * first, which stores the token and secret that Post needs for every other path; then it logs in,
 * and last it saves the channel data and reports the activation. Login writes the user id and
 * channel into the engine's AppConst, where later requests read them. A failed request reaches its
 * callback as a null pointer, and the awaiting routine simply continues, so each step decides for
 * itself what a failure means.
 */
#include "services/lunet/LunetSDK.h"

#include <exception>

#include "engine/async/Awaiters.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/net/WebRequest.h"
#include "services/core/InstanceSlot.h"
#include "services/core/ServiceSettings.h"
#include "services/crypto/Crypto.h"
#include "services/net/JsonInteger.h"
#include "services/net/ReplyLimits.h"
#include "services/time/DeviceClock.h"

namespace orvik {

namespace {
using Slot = InstanceSlot<LunetSDK>;

// The clear request as logged: login codes are credentials and never reach the log.
std::string Loggable(const LunetSDK::Json& jo) {
    // Masking works on a copy, because the caller still has to send the real codes.
    LunetSDK::Json shown = jo;
    if (shown.is_object())
        for (const char* key : {"code", "anonymous_code"})
            if (shown.contains(key)) shown[key] = "***";
    return shown.dump();
}

// Reads a member as text whatever its JSON type: a string comes without quotes, 42 gives "42", and
// a missing or null member gives an empty string.
std::string Text(const LunetSDK::Json& data, const char* key) {
    auto it = data.find(key);
    if (it == data.end() || it->is_null()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}
}  // namespace

AppConst::AppConst() : serverUrl(ServiceSettings::PublisherUrl()) {}

AppConst* AppConst::Current() {
    return engine::Engine::CurrentScoped<AppConst>();
}

void LunetSDK::Init() {
    if (!engine::Engine::Current()) return;
    engine::SceneObject* object = engine::SceneObject::Create("LunetSDK");
    engine::SceneObject::DontDestroyOnLoad(object);
    object->AddComponent<LunetSDK>();  // its creation hook fills the slot
}

// When the slot is empty, Init creates the object, Awake puts the component into the slot, and the
// second Find returns it. With no running engine Init creates nothing.
LunetSDK* LunetSDK::Inst() {
    return Slot::FindOrMake([]() -> LunetSDK* {
        Init();
        return Slot::Find();
    });
}

void LunetSDK::Awake() {
    Slot::Hold(this);
}

// The action runs after the login has been answered, well or badly, or straight after a failed
// authorisation.
void LunetSDK::LunetInit(Action action) {
    StartRoutine(InitSDK(std::move(action)));
}

void LunetSDK::PlatformLogin(Action action) {
    if (action) action();
}

void LunetSDK::ReportVideo(bool isFinish) {
    StartRoutine(CheckVideoReport(isFinish));
}

// The first 16 bytes of the key are the AES-128 key and the rest is ignored. HasSession demands at
// least 16 bytes, so callers test it first. The result is Base64 text, which fits into a JSON
// string.
std::string LunetSDK::EncryptByAES(const std::string& input, const std::string& key) {
    return Crypto::Base64Encode(Crypto::Aes128EcbEncrypt(key.substr(0, 16), input));
}

std::optional<LunetSDK::Json> LunetSDK::ReplyData(const std::string& text) {
    // With exceptions turned off, malformed text parses to a discarded value, which is no object
    // and so ends as nullopt. A reply of {"data":null} does return a value, a JSON null, so
    // callbacks that read members test is_object first.
    Json reply = Json::parse(text, nullptr, false);
    if (!reply.is_object()) return std::nullopt;
    auto it = reply.find("data");
    if (it == reply.end()) return std::nullopt;
    return std::move(*it);
}

engine::Routine LunetSDK::InitSDK(Action action) {
    // Authorisation has to finish before the test below, which looks at the secret its callback
    // stores.
    auto authorization = Authorization();
    co_await authorization;
    if (!HasSession()) {
        // Without a session secret nothing later can be sent; the caller still gets its turn.
        engine::Log::Error("LunetSDK: authorisation failed; login and reports are skipped");
        if (action) action();
        co_return;
    }
    // Login runs the action itself, so the caller goes on before the channel data is saved and
    // reported.
    auto login = Login(AppConst::Current()->loginInfo, std::move(action));
    co_await login;
    auto channel = initPlatformZT();
    co_await channel;
}

engine::Routine LunetSDK::Authorization() {
    Json jo = Json::object();
    jo["gid"] = AppConst::Current()->gameId;
    Callback done = [this](const Json* data) {
        if (!data || !data->is_object()) return;
        const std::string token = Text(*data, "token");
        const std::string secret = Text(*data, "secret");
        // Token and secret are replaced together or not at all; an incomplete reply leaves the
        // earlier pair in place.
        if (token.empty() || secret.empty()) return;
        authorizationToken = token;
        authorizationSecret = secret;
    };
    // Post compares this exact path to send the request without a session, so both places must
    // change together.
    auto request = Post("v2/game/auth", std::move(jo), std::move(done));
    co_await request;
}

engine::Routine LunetSDK::Login(std::optional<ByteLoginInfo> loginInfo, Action action) {
    AppConst& app = *AppConst::Current();
    Json jo = Json::object();
    jo["gid"] = app.gameId;
    jo["scene"] = "";
    // The platform codes are sent only for a completed login that has a code; otherwise the
    // request names the fixed uid 1.
    if (loginInfo && loginInfo->code && loginInfo->isLogin) {
        jo["code"] = *loginInfo->code;
        jo["anonymous_code"] = loginInfo->anonymousCode;
    } else {
        jo["uid"] = 1;
    }
    Callback done = [](const Json* data) {
        if (!data || !data->is_object()) return;
        AppConst& a = *AppConst::Current();
        if (auto it = data->find("user_id"); it != data->end() && it->is_number()) {
            try {
                // A user_id that does not fit 32 bits, such as 4294967297, throws here. The catch
                // keeps the earlier id, and the channel below is still read.
                a.user_id = ReadInteger<std::int32_t>(*it);
            } catch (const std::out_of_range& e) {
                engine::Log::Error(std::string("LunetSDK: the login's user_id is kept: ") + e.what());
            }
        }
        if (data->contains("channel")) a.channel = Text(*data, "channel");
        engine::Log::Info("lunet后台登录成功！");
    };
    auto request = Post("v2/game/login", std::move(jo), std::move(done));
    co_await request;
    // Runs after a failed login too, since Post returns normally in both cases.
    if (action) action();
}

engine::Routine LunetSDK::UpdateData(std::string key, std::string userData) {
    AppConst& app = *AppConst::Current();
    Json jo = Json::object();
    jo["gid"] = app.gameId;
    jo["uid"] = app.user_id;
    jo["key"] = key;
    // The data travels as a string: initPlatformZT passes dumped JSON, which is therefore escaped
    // inside the outer JSON.
    jo["data"] = userData;
    Callback done = [](const Json* data) {
        if (data) engine::Log::Info("存储数据成功！");
    };
    auto request = Post("v2/game/update", std::move(jo), std::move(done));
    co_await request;
}

engine::Routine LunetSDK::initPlatformZT() {
    query.clear();
    auto found = query.find("channel");
    const std::string channel = found != query.end() ? found->second : "";
    Json payload = Json::object();
    payload["channel"] = channel;
    payload["query"] = Json::object();
    for (auto& [k, v] : query) payload["query"][k] = v;
    auto update = UpdateData("channelData", payload.dump());
    co_await update;
    // The report starts only once the save has been answered, whether or not it succeeded.
    auto report = ReportPlatformZT("active");
    co_await report;
}

engine::Routine LunetSDK::ReportPlatformZT(std::string type) {
    query = {{"clickid", "dyszfe"}};
    if (!query.count("clickid")) co_return;
    // A missing parameter reads as an empty string, so each field below is present in the report.
    auto get = [this](const char* key) {
        auto it = query.find(key);
        return it != query.end() ? it->second : std::string();
    };
    AppConst& app = *AppConst::Current();
    Json jo = Json::object();
    jo["gid"] = app.gameId;
    jo["v"] = app.version;
    jo["uid"] = app.user_id;
    jo["event_type"] = type;
    jo["channel"] = get("channel");
    jo["click_id"] = get("clickid");
    jo["creative_id"] = get("creativeid");
    jo["advertiser_id"] = get("advertiser_id");
    // The presence of adid decides, not its content: an empty adid still wins over promotionid.
    jo["ad_id"] = query.count("adid") ? get("adid") : get("promotionid");
    jo["request_id"] = get("request_id");
    jo["group_id"] = get("projectid");
    jo["ecpm"] = 0;
    jo["os"] = "2";
    engine::Log::Info("dyReport: " + jo.dump());
    // The type is captured by copy, so the callback does not depend on the routine's own
    // parameter.
    Callback done = [type](const Json* data) {
        if (data) engine::Log::Info("抖音" + type + "上报成功！");
    };
    auto request = Post("v2/attribution/dyReport", std::move(jo), std::move(done));
    co_await request;
}

engine::Routine LunetSDK::CheckVideoReport(bool isFinish) {
    AppConst& app = *AppConst::Current();
    Json jo = Json::object();
    jo["gid"] = app.gameId;
    jo["uid"] = app.user_id;
    jo["version"] = app.version;
    jo["uvid"] = "1";
    jo["video_id"] = "default";
    jo["video_name"] = "默认视频";
    jo["video_type"] = "1";
    jo["os"] = "2";
    Callback done = [](const Json* data) {
        if (data) engine::Log::Info("直投视频次数上报成功！");
    };
    auto request = Post("v2/attribution/ztReport", std::move(jo), std::move(done));
    co_await request;
    // A finished view sends a second report after the first has been answered, even if that one
    // failed.
    if (isFinish) {
        auto finished = video();
        co_await finished;
    }
}

engine::Routine LunetSDK::video() {
    AppConst& app = *AppConst::Current();
    Json jo = Json::object();
    jo["gid"] = app.gameId;
    jo["uid"] = app.user_id;
    jo["version"] = app.version;
    jo["uvid"] = 1;
    jo["video_id"] = "default";
    jo["video_name"] = "默认视频";
    jo["video_type"] = 3;
    jo["ecpm"] = 0;
    // Seconds become whole milliseconds: 1700000000.25 gives 1700000000250. The 64-bit type is
    // needed because such values exceed 32 bits.
    jo["timestamp"] = static_cast<std::int64_t>(DeviceClock::UnixSeconds() * 1000.0);
    Callback done = [](const Json* data) {
        if (data) engine::Log::Info("视频播放完成上报成功！");
    };
    auto request = Post("v2/game/video", std::move(jo), std::move(done));
    co_await request;
}

// Path, JSON and callback are taken by value because the coroutine outlives the call that started
// it and reads them after the wait. Each exit answers a non-null callback once.
engine::Routine LunetSDK::Post(std::string path, Json jo, Callback callback) {
    const std::string url = AppConst::Current()->serverUrl + path;
    const bool isAuth = path == "v2/game/auth";
    const bool hasBody = !jo.is_null();
    engine::Log::Info(hasBody ? Loggable(jo) : std::string("null"));
    std::string body;
    auto request = std::make_unique<engine::WebRequest>("POST", url);
    request->SetTimeout(TimeoutSeconds);
    request->SetMaxResponseBytes(MaxReplyBytes);
    request->SetHeader("Content-Type", "application/json;charset=utf-8");
    // Authorisation goes out as plain JSON, since the secret needed for sealing arrives only with
    // its reply.
    if (hasBody && !isAuth) {
        if (!HasSession()) {
            engine::Log::Error(path + "请求error : no session secret, the request is not sent");
            if (callback) callback(nullptr);
            co_return;
        }
        Json sealed = jo;
        // The encrypted text is the dump of the JSON as it was before "_data" was added:
        // {"gid":"a"} is sent as gid plus "_data" holding the Base64 of the encrypted {"gid":"a"}.
        sealed["_data"] = EncryptByAES(jo.dump(), authorizationSecret);
        body = sealed.dump();
        request->SetHeader("authorization", authorizationToken);
    } else if (hasBody) {
        body = jo.dump();
    }
    request->SetBody(std::move(body));
    // The wait condition borrows this pointer, while the unique_ptr in the coroutine frame keeps
    // the request alive until the routine ends.
    engine::WebRequest* r = request.get();
    r->Send();
    co_await engine::WaitUntil([r] { return r->IsDone(); });
    if (!r->Succeeded()) {
        engine::Log::Error(path + "请求error : " + LoggedText(r->Error()));
        if (callback) callback(nullptr);
        co_return;
    }
    // The reply's status and size only: bodies carry session secrets and can be large.
    engine::Log::Info(path + "请求成功 : HTTP " + std::to_string(r->ResponseCode()) + ", " +
                      std::to_string(r->Text().size()) + " bytes");
    const std::optional<Json> data = ReplyData(r->Text());
    if (data) {
        // The pointer refers to a local value, so a callback must copy what it wants to keep.
        if (callback) callback(&*data);
    } else {
        // An unreadable reply counts as one without data, so every caller still gets its answer.
        engine::Log::Info(url + "无返回数据！");
        if (callback) callback(nullptr);
    }
}

}  // namespace orvik
