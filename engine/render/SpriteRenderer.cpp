#include "engine/render/SpriteRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"

namespace engine {

void SpriteRenderer::Draw(Painter& painter, const Camera& camera, int /*outputHeight*/) const {
    if (!_sprite || _color.a <= 0) return;
    const Vector2 size = _sprite->WorldSize();
    const Vector2 pivot = _sprite->Pivot();
    float x0 = -pivot.x * size.x, x1 = x0 + size.x;
    float y0 = -pivot.y * size.y, y1 = y0 + size.y;
    if (_flipX) std::swap(x0, x1);
    if (_flipY) std::swap(y0, y1);
    const Transform& t = GetTransform();
    auto screen = [&](float x, float y) {
        return Vector2(camera.WorldToScreenPoint(t.TransformPoint({x, y, 0})));
    };
    Quad q{{screen(x0, y0), screen(x0, y1), screen(x1, y1), screen(x1, y0)}};
    painter.DrawTexture(*_sprite->GetTexture(), _sprite->GetRect(), q, _color);
}

}  // namespace engine
