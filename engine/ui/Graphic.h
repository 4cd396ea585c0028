#pragma once
// Something a canvas draws into the renderer's draw list: a colour, a raycast-target flag and a
// tint that selectables' colour transitions set (multiplied with the colour when drawn).
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class DrawList;
class FontLibrary;
class RectTransform;

// What one draw pass over the canvases looks up once and hands to every graphic.
class UIDrawPass {
public:
    // The engine's fonts, found on first use in the pass (which starts the glyph atlas's pass);
    // null when no engine runs.
    FontLibrary* Fonts();

private:
    FontLibrary* _fonts = nullptr;
    bool _fontsFound = false;
};

struct UIDrawState {
    float alpha = 1;  // the canvas groups' alpha above the graphic
    float scale = 1;  // screen pixels per UI unit
    UIDrawPass* pass = nullptr;
};

class Graphic : public Behaviour {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    RectTransform& GetRectTransform() const;

    virtual void Draw(DrawList& list, const UIDrawState& state) = 0;
    // Whether a screen point falls on the graphic.
    virtual bool HitTest(Vector2 screen) const;

protected:
    void Awake() override;
    Color DrawColor(const UIDrawState& state) const {
        Color c = _color * _tint;
        c.a *= state.alpha;
        return c;
    }

private:
    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;
};

}  // namespace engine
