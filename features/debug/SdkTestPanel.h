#pragma once
// A developer's check that the platform facade runs: a toast and the app id and version in the log.
#include <string>

#include "engine/core/Behaviour.h"

namespace features {

class SdkTestPanel : public engine::Behaviour {
public:
    std::string appid;
    std::string version;

    void test2();
    void Test1() {}
};

}  // namespace features
