#pragma once
// The offer popup of a recruitment: the drawn secretary's picture and name.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace features {

class ShowSPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Image> ShowS;
    engine::Ref<engine::Label> ShowName;

    void Init(const std::string& name, std::shared_ptr<engine::Sprite> picture) {
        if (ShowS) ShowS->SetSprite(std::move(picture));
        if (ShowName) ShowName->SetText(name);
    }
};

}  // namespace features
