/*
 * Draws a row of hearts from a reactive count. OnCreation gathers the images, and OnShowBegin
 * makes a new source, takes its first value as the number of hearts to show and subscribes to
 * repaint them.
 */
#include "game/ui/hud/UIPLivesIndicator.h"

namespace tarnwick {

engine::Task<void> UIPLivesIndicator::OnCreation() {
    for (const auto& heart : _heartsGOs)
        if (engine::SceneObject* o = heart.Get())
            _heartsImages.emplace_back(o->GetComponent<engine::Image>());
    co_return;
}

void UIPLivesIndicator::OnShowBegin() {
    _lives = std::make_shared<engine::ReactiveProperty<int>>(0);
    // The cap is fixed for the show: a later rise of the count does not reveal more hearts.
    const int maxLives = _lives->Value();
    for (std::size_t i = 0; i < _heartsGOs.size(); ++i)
        if (engine::SceneObject* o = _heartsGOs[i].Get()) o->SetActive(int(i) < maxLives);
    for (std::size_t i = 0; i < _heartsImages.size() && int(i) < maxLives; ++i)
        if (engine::Image* image = _heartsImages[i].Get()) image->SetSprite(_fullHeartSprite);
    engine::Ref<UIPLivesIndicator> self = this;
    ShowtimeDisposables().Add(_lives->Subscribe([self, maxLives](int count) {
        UIPLivesIndicator* panel = self.Get();
        if (!panel) return;
        // With a cap of 3 and a count of 2, hearts 0 and 1 are full and heart 2 is empty.
        for (std::size_t i = 0; i < panel->_heartsImages.size() && int(i) < maxLives; ++i)
            if (engine::Image* image = panel->_heartsImages[i].Get())
                image->SetSprite(int(i) < count ? panel->_fullHeartSprite : panel->_emptyHeartSprite);
    }));
}

}  // namespace tarnwick
