#pragma once
// A material names its shader and whether it may be drawn instanced.
#include <string>

namespace engine {

struct Material {
    std::string name;
    std::string shaderName;
    bool enableInstancing = false;
};

}  // namespace engine
