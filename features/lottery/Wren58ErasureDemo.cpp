/*
 * Builds a scratch surface from a template, fits it over the cover image and keeps a label at the
 * scratched percentage. Awake checks the template, the built object and its surface in turn and
 * stops at the first that fails; the progress subscription it makes at the end lives until
 * OnDestroy.
 */
#include "features/lottery/Wren58ErasureDemo.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "features/lottery/LotteryCard.h"

namespace features {

void Wren58ErasureDemo::Awake() {
    if (!erasureTemplate || !erasureTemplate->Build) {
        LogError(MissingTemplate);
        return;
    }
    engine::SceneObject* erasure = erasureTemplate->Build();
    if (!erasure) {
        LogError(NotCreated);
        return;
    }
    auto* surface = erasure->GetComponent<engine::ScratchSurface>();
    if (!surface) {
        LogError(NoSurface);
        // The object was already built, so it would stay in the scene unused if it were not
        // destroyed here.
        engine::SceneObject::Destroy(erasure);
        return;
    }
    cardManager = surface;
    surface->SetBrushRadius(brush);
    if (engine::Image* mask = maskImg.Get()) {
        // Exactly over the cover picture, which the surface draws from now on.
        erasure->SetParent(&mask->GetSceneObject());
        engine::RectTransform::Of(*erasure).Stretch();
        surface->CoverImage(*mask);
    }
    engine::Ref<Wren58ErasureDemo> self(this);
    _progressSubscription = surface->OnProgress().Subscribe([self](float progress) {
        if (!self) return;
        if (engine::Label* label = self->progressText.Get()) label->SetText(FormatPercent(progress));
    });
}

void Wren58ErasureDemo::OnDestroy() {
    // Awake may have stopped before subscribing, so there can be nothing to dispose.
    if (_progressSubscription) _progressSubscription->Dispose();
    _progressSubscription.reset();
}

}  // namespace features
