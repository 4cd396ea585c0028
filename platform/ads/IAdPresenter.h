#pragma once
// Shows a running video to the player: the desktop's overlay (modal over all UI, with the
// countdown and a close button). Without a presenter a video plays unseen and closes itself
// when it ends.
#include <memory>

namespace platform {

class AdSession;

class IAdPresenter {
public:
    virtual ~IAdPresenter() = default;
    // Called when a video starts; the presenter shows it until the session is no longer open.
    virtual void Present(const std::shared_ptr<AdSession>& session) = 0;
};

}  // namespace platform
