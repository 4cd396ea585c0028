/*
 * Wires the prompt's two buttons and shows the first-share hint while that key is not stored.
 * Declining may bring up the share buttons through ShareManager, and then destroys the prompt.
 */
#include "features/host/ShowRecPre.h"

#include "engine/core/Log.h"
#include "engine/ui/Toast.h"
#include "features/common/FeatureSaveKeys.h"
#include "features/host/ShareManager.h"
#include "services/psdk/PSDK.h"
#include "services/storage/Prefstore.h"

namespace features {

void ShowRecPre::Start() {
    if (engine::Button* b = DontShareBtns.Get())
        b->OnClick().AddListener([this] { OnClickDontShare(); }, this);
    if (engine::Button* b = ShareBtns.Get()) b->OnClick().AddListener([this] { OnClickShare(); }, this);
    if (engine::SceneObject* tips = ShowTips.Get())
        tips->SetActive(!orvik::Prefstore::HasKey(features::FeatureSaveKeys::FirstShareGame));
}

void ShowRecPre::OnClickDontShare() {
    engine::Toast::Show("取消分享", engine::ToastPosition::Top);
    orvik::PSDK* psdk = orvik::PSDK::Instance();
    // False without an SDK, so the share buttons are then left as they are.
    const bool canShare = psdk && psdk->CanShareVideo();
    // Read again at the tap, so a share stored since Start counts.
    const bool firstShare = !orvik::Prefstore::HasKey(features::FeatureSaveKeys::FirstShareGame);
    if (canShare && firstShare)
        if (ShareManager* manager = shareManager.Get()) manager->shareBntsShow();
    // The log line below needs just the two locals, not the prompt.
    engine::SceneObject::Destroy(&GetSceneObject());
    engine::Log::Info(std::string("能否分享") + (canShare ? "True" : "False") + " 是否首次分享" +
                      (firstShare ? "True" : "False"));
}

}  // namespace features
