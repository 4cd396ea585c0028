#pragma once
// One avatar of the strip under the carousel: a tap takes the carousel to its secretary, and a
// mask covers it while that secretary is not owned.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace features {

class SlideCanCoverScrollView;

class AvatarSelectionItems : public engine::Behaviour {
public:
    int MySecretaryId = 1;  // the carousel position, 1..27
    std::string ItemCoding;
    engine::Ref<SlideCanCoverScrollView> myShowSlideView;
    engine::Ref<engine::Button> OnClickBnts;
    engine::Ref<engine::SceneObject> selectGo;
    bool isBuy = false;
    engine::Ref<engine::Image> Show;
    engine::Ref<engine::Image> Mask;

    void SetMyAvatar(std::shared_ptr<engine::Sprite> sprite);
    void JudgeIsBuy();
    void JudgeShow();
    void OnClickThis();
    void SetselectGo(bool on);

protected:
    void Start() override;
};

}  // namespace features
