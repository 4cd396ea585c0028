#pragma once
// The desktop's rewarded-video screen: a modal canvas above all other UI with the seconds left
// and a close button. It presents every video the ad plugin starts while it lives.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "platform/ads/IAdPresenter.h"

namespace engine {
class Button;
class Label;
class SceneObject;
}  // namespace engine

namespace platform {

class AdOverlay : public engine::Behaviour, public IAdPresenter {
public:
    static constexpr int SortingOrder = 32000;

    // A persistent overlay object for the running game.
    static AdOverlay* Create();

    void Present(const std::shared_ptr<AdSession>& session) override;
    bool Showing() const { return _session != nullptr; }
    // The close button, for tests and scripted input.
    engine::Button* CloseButton() const { return _close.Get(); }
    engine::Label* CountdownLabel() const { return _countdown.Get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    void Refresh();

    std::shared_ptr<AdSession> _session;
    engine::Ref<engine::SceneObject> _canvas;
    engine::Ref<engine::Label> _countdown;
    engine::Ref<engine::Button> _close;
};

}  // namespace platform
