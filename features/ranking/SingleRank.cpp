/*
 * Fills one player's row from the values stored on it. The caller sets rank, name and money and
 * then calls init, while ShowAvatar handles the picture separately because it may arrive later.
 */
#include "features/ranking/SingleRank.h"

#include "game/economy/moneytext/MyNumericConversion.h"
#include "services/image/ImageLoadMgr.h"

namespace features {

void SingleRank::init() {
    if (engine::Label* l = RankNum_Text.Get()) l->SetText(std::to_string(RankNum));
    if (engine::Label* l = Name_Text.Get()) l->SetText(Name);
    if (engine::Label* l = value_Text.Get())
        l->SetText(tarnwick::MyNumericConversion::ConvertNumberToString(value));
    // Medals are cleared first because rows are reused: a row going from rank 2 to rank 15 must
    // lose its medal.
    for (auto& medal : ranks)
        if (engine::SceneObject* m = medal.Get()) m->SetActive(false);
    if (RankNum >= 1 && RankNum <= 3)
        if (engine::SceneObject* m = ranks[std::size_t(RankNum - 1)].Get()) m->SetActive(true);
}

void SingleRank::ShowAvatar(orvik::ImageLoadMgr* loader, const std::string& url) {
    engine::Image* image = avatar_Img.Get();
    if (!loader || !image) return;
    // The old address is still needed here, so `avatar` is overwritten only afterwards.
    if (!avatar.empty() && avatar != url) loader->StopLoadImage(avatar, image);
    avatar = url;
    // A player without a picture shows the default one, never the picture of the row's last player.
    if (url.empty())
        image->SetSprite(loader->defalutSprite);
    else
        loader->LoadImageAsync(url, image);
}

}  // namespace features
