#pragma once
// For every province index, the map areas that make up that province's map, in unlock order.
// Scene content without behaviour of its own.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tarnwick {

class CArea;

class ChooseArea : public engine::Behaviour {
public:
    struct MyCAreas {
        std::string Names;
        std::vector<engine::Ref<CArea>> ChildAreas;
    };
    std::vector<MyCAreas> ChooseIt;
};

}  // namespace tarnwick
