#pragma once
// Keeps one edge pointer per registered world object. Pointers are made from a template, ten at
// a time when none is free, and reused; a pointer is free while its object is inactive.
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIPanelKinds.h"
#include "game/ui/pointers/UIElementOffScreenObjectPointer.h"

namespace tarnwick::ui {

class UIPOffScreenObjectPointers : public quillon::UIWindowDependentPanel {
public:
    // Builds one pointer under the given parent.
    using PointerTemplate = std::function<UIElementOffScreenObjectPointer*(engine::SceneObject& parent)>;

    PointerTemplate _pointerPrefab;
    engine::Ref<engine::RectTransform> _pointersParent;
    // Projects the targets; the main camera at creation when unset.
    engine::Ref<engine::Camera> _mainCamera;

    void ActivatePointerTo(engine::SceneObject& target,
                           std::optional<PointerData> pointerData = std::nullopt);
    void DeactivatePointerTo(const engine::SceneObject& target);

    UIElementOffScreenObjectPointer* PointerOf(const engine::SceneObject& target) const;
    const engine::Bounds& PointersAreaViewportBounds() const { return _pointersAreaViewportBounds; }
    engine::Vector2 PointersAreaSize() const { return _pointersAreaSize; }
    std::size_t ExistingPointerCount() const { return _existingPointers.size(); }

protected:
    engine::Task<void> OnCreation() override;
    void OnShowBegin() override;
    void OnHideEnd() override;

private:
    void Init();
    void CalculatePointersViewportBounds();
    UIElementOffScreenObjectPointer* GetPointer();
    void SpawnMorePointers();
    // Forgets the targets that were destroyed; their pointers let go on their own.
    void ForgetDestroyedTargets();

    engine::Bounds _pointersAreaViewportBounds;
    engine::Vector2 _pointersAreaSize{};
    bool _isInitialized = false;
    std::vector<engine::Ref<UIElementOffScreenObjectPointer>> _existingPointers;
    std::vector<std::pair<engine::Ref<engine::SceneObject>, engine::Ref<UIElementOffScreenObjectPointer>>>
        _activePointers;
};

}  // namespace tarnwick::ui
