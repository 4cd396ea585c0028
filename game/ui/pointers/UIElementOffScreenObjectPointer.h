#pragma once
// One edge pointer: while its target is outside the pointer area it sits where the line from
// the area's centre towards the target meets the area's border, turned towards the target, with
// its icon and label kept upright; inside the area it fades out. Fades run on unscaled time.
//
// The target is held by a handle: a target destroyed while tracked lets its pointer go as a
// deactivation does.
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bases/MBWithLog.h"
#include "game/ui/pointers/PointerData.h"

namespace tarnwick::ui {

class UIElementOffScreenObjectPointer : public quillon::MBWithLog {
public:
    engine::Ref<engine::CanvasGroup> _visiblePartCG;
    engine::Ref<engine::RectTransform> _nonRotatingPart;
    engine::Ref<engine::Image> _iconImage;
    engine::Ref<engine::Image> _coloredPI;
    engine::Ref<engine::Label> _labelText;
    float _fadeDuration = 0.2f;  // a full fade between alpha 0 and 1

    void Init(engine::Camera* cam, engine::Bounds viewportBounds, engine::Vector2 areaSize);
    void SetupPointerView(const PointerData& pointerData);
    void AttachTo(engine::SceneObject& target);
    void DeactivatePointer();

    bool IsVisible() const { return _isVisible; }
    engine::RectTransform* PointerRT() const { return _pointerRT.Get(); }

    // Where the pointer sits for a target at `viewportPosition` (anchored position, and the
    // z rotation in degrees from straight up, positive to the left).
    struct Placement {
        engine::Vector2 anchoredPosition;
        float rotation = 0;
    };
    static Placement Place(engine::Vector2 viewportPosition, const engine::Bounds& viewportBounds,
                           engine::Vector2 areaSize);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    engine::Routine Track(engine::Ref<engine::SceneObject> target);
    void ShowVisiblePart();
    void HideVisiblePart();
    // Fades from the current alpha to `to` over the matching part of `_fadeDuration`.
    void FadeTo(float to, std::function<void()> onEnded);
    float Alpha() const;

    engine::Ref<engine::RectTransform> _pointerRT;
    engine::Ref<engine::Camera> _cam;
    engine::Bounds _viewportBounds;
    engine::Vector2 _areaSize{};
    bool _isVisible = false;
    engine::CompositeDisposable _fadeDisposable;
    engine::CompositeDisposable _enabledDisposable;
};

}  // namespace tarnwick::ui
