#pragma once
// One player's row on a board: rank with a medal for the first three, avatar, name and money.
#include <array>
#include <string>

#include <gmpxx.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace orvik {
class ImageLoadMgr;
}

namespace features {

class SingleRank : public engine::Behaviour {
public:
    int RankNum = 0;
    // The avatar address this row shows now; a reused row stops the load of the one before, so a
    // late picture of another player never lands here.
    std::string avatar;
    std::string Name;
    mpz_class value;
    std::array<engine::Ref<engine::SceneObject>, 3> ranks;
    engine::Ref<engine::Label> RankNum_Text;
    engine::Ref<engine::Image> avatar_Img;
    engine::Ref<engine::Label> Name_Text;
    engine::Ref<engine::Label> value_Text;

    void init();
    // Starts loading `url` into the avatar image, after stopping the row's previous load; an empty
    // `url` shows the loader's default picture.
    void ShowAvatar(orvik::ImageLoadMgr* loader, const std::string& url);
};

}  // namespace features
