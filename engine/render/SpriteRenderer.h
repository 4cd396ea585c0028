#pragma once
// Draws a sprite at its object's transform in world space, tinted, ordered by sorting order
// (then by the order the renderers are found).
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace engine {

class CameraProjection;
class DrawList;

class SpriteRenderer final : public Behaviour {
public:
    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool f) { _flipX = f; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool f) { _flipY = f; }

    // Adds the sprite to the list unless it falls outside the camera's area (culled: false).
    bool Draw(DrawList& list, const CameraProjection& camera) const;

private:
    SpritePtr _sprite;
    Color _color = Color::White();
    int _sortingOrder = 0;
    bool _flipX = false;
    bool _flipY = false;
};

}  // namespace engine
