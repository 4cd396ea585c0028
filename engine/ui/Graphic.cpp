#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/render/OverlayPasses.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/RectTransform.h"

namespace engine {

FontLibrary* UIDrawPass::Fonts() {
    if (!_fontsFound) {
        _fonts = FontLibrary::Current();
        _fontsFound = true;
        // Glyphs found from here on stay where they are until this pass has been drawn.
        if (_fonts) _fonts->Glyphs().BeginPass();
    }
    return _fonts;
}

void Graphic::Awake() {
    RectTransform::Of(GetSceneObject());
    // The renderer draws the canvases through its overlay passes once something can be drawn.
    if (auto* overlays = OverlayPasses::Current()) overlays->Add(&DrawCanvases);
}

RectTransform& Graphic::GetRectTransform() const {
    return RectTransform::Of(GetSceneObject());
}

bool Graphic::HitTest(Vector2 screen) const {
    return GetRectTransform().ContainsScreenPoint(screen);
}

}  // namespace engine
