#pragma once
// The publisher backend's client: authorisation, login, player data and attribution reports as
// JSON POSTs, each carrying an AES copy of itself ("_data") and the session token, except the
// authorisation itself. Session token and secret stay in memory and are never logged.
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "services/lunet/AppConst.h"

namespace orvik {

class LunetSDK : public engine::Behaviour {
public:
    using Json = nlohmann::ordered_json;
    using Callback = std::function<void(const Json* data)>;  // null: no "data" member
    using Action = std::function<void()>;
    static constexpr double TimeoutSeconds = 3;

    static LunetSDK* Inst();
    static void Init();

    void LunetInit(Action action);
    void PlatformLogin(Action action);
    void ReportVideo(bool isFinish);

    engine::Routine InitSDK(Action action);
    engine::Routine Authorization();
    engine::Routine Login(std::optional<ByteLoginInfo> loginInfo, Action action);
    engine::Routine UpdateData(std::string key, std::string userData);
    engine::Routine initPlatformZT();
    engine::Routine ReportPlatformZT(std::string type);
    engine::Routine CheckVideoReport(bool isFinish);
    engine::Routine video();
    engine::Routine Post(std::string path, Json jo, Callback callback);

    static std::string EncryptByAES(const std::string& input, const std::string& key);
    // The "data" member of a reply text; nullopt for a reply that is no JSON object or has none.
    static std::optional<Json> ReplyData(const std::string& text);

    bool HasSession() const { return authorizationSecret.size() >= 16; }

protected:
    void Awake() override;

private:
    std::string authorizationToken;
    std::string authorizationSecret;
    std::map<std::string, std::string> query;
};

}  // namespace orvik
