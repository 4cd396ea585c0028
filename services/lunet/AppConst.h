#pragma once
// The publisher-backend client's configuration and login state, one set per running engine.
#include <cstdint>
#include <optional>
#include <string>

namespace orvik {

struct ByteLoginInfo {
    std::optional<std::string> code;
    std::string anonymousCode;
    bool isLogin = false;
};

struct AppConst {
    std::string serverUrl;  // the publisher backend's address, a setting; ends with a slash
    std::string version = "1.0.0";
    std::string gameId = "tt_qorvex";
    std::int32_t user_id = 1;
    std::string channel;
    std::optional<ByteLoginInfo> loginInfo;

    AppConst();
    // The configuration of the running engine; null when none runs.
    static AppConst* Current();
};

}  // namespace orvik
