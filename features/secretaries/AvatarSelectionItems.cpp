/*
 * Runs one avatar of the strip: it shows the picture, covers it while the secretary is not owned,
 * and turns a tap into a move of the carousel. Ownership is read from the save, so JudgeIsBuy must
 * be called again after a recruitment.
 */
#include "features/secretaries/AvatarSelectionItems.h"

#include "features/common/FeatureSaveKeys.h"
#include "features/secretaries/SlideCanCoverScrollView.h"
#include "game/economy/sound/SoundManager.h"
#include "services/storage/Prefstore.h"

namespace features {

// ItemCoding must be set before this call, because the ownership check builds its save key from
// it.
void AvatarSelectionItems::SetMyAvatar(std::shared_ptr<engine::Sprite> sprite) {
    if (Show) Show->SetSprite(sprite);
    if (Mask) Mask->SetSprite(sprite);
    JudgeIsBuy();
}

void AvatarSelectionItems::JudgeIsBuy() {
    isBuy = orvik::Prefstore::HasKey(FeatureSaveKeys::MyIsBuySecretary_ + ItemCoding);
    JudgeShow();
}

void AvatarSelectionItems::JudgeShow() {
    if (Mask) Mask->SetEnabled(!isBuy);
}

void AvatarSelectionItems::Start() {
    OnClickBnts = GetSceneObject().GetComponent<engine::Button>();
    if (OnClickBnts)
        OnClickBnts->OnClick().AddListener(
            [this] {
                OnClickThis();
                if (auto* sound = tarnwick::SoundManager::Instance()) sound->PlaySound(1);
            },
            this);
}

// Passes the target position first, then the position the carousel is leaving.
void AvatarSelectionItems::OnClickThis() {
    if (SlideCanCoverScrollView* slide = myShowSlideView.Get())
        slide->SetMyGos(MySecretaryId, slide->currentIndex());
}

void AvatarSelectionItems::SetselectGo(bool on) {
    if (selectGo) selectGo->SetActive(on);
}

}  // namespace features
