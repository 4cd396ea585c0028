/*
 * Lends pooled pointers to targets and keeps the list of which pointer serves which target.
 * Activation measures the pointer area if that has not been done, drops destroyed targets, then
 * takes an inactive pointer or makes a new batch. The active state of a pointer's object is the
 * only mark of its being taken, so the pool and the target list are separate: a target can be
 * forgotten while its pointer is still fading out.
 */
#include "game/ui/pointers/UIPOffScreenObjectPointers.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "framework/core/extensions/RectTransformExtension.h"

namespace tarnwick::ui {

namespace {
constexpr int SpawnBatch = 10;
}

engine::Task<void> UIPOffScreenObjectPointers::OnCreation() {
    if (!_mainCamera) _mainCamera = engine::Camera::Main();
    if (_pointersParent) {
        std::vector<UIElementOffScreenObjectPointer*> found;
        _pointersParent->GetSceneObject().GetComponentsInChildren(found, true);
        for (UIElementOffScreenObjectPointer* pointer : found) {
            _existingPointers.emplace_back(pointer);
            // Pointers already placed under the parent join the pool, and switching them off marks
            // them as free.
            pointer->GetSceneObject().SetActive(false);
        }
    }
    co_return;
}

void UIPOffScreenObjectPointers::OnShowBegin() {
    Init();
}

void UIPOffScreenObjectPointers::OnHideEnd() {
    for (const auto& pointer : _existingPointers)
        if (pointer) pointer->GetSceneObject().SetActive(false);
    // With their objects switched off the pointers have stopped tracking, so the pairs go too;
    // targets must be activated again after a hide.
    _activePointers.clear();
}

// The area is measured on the first call only, so activation, spawning and showing can each call
// this in any order. Pointers made later get the same values in SpawnMorePointers.
void UIPOffScreenObjectPointers::Init() {
    if (_isInitialized) return;
    _isInitialized = true;
    if (!_mainCamera) _mainCamera = engine::Camera::Main();
    CalculatePointersViewportBounds();
    for (const auto& pointer : _existingPointers)
        if (pointer) pointer->Init(_mainCamera.Get(), _pointersAreaViewportBounds, _pointersAreaSize);
}

void UIPOffScreenObjectPointers::CalculatePointersViewportBounds() {
    if (!_pointersParent) {
        LogError("_pointersParent is not set; pointers cannot be placed.");
        return;
    }
    const engine::RectTransform& panel = engine::RectTransform::Of(GetSceneObject());
    const engine::Bounds b = quillon::RectTransformExtension::CalculateRelativeRectTransformBounds(
        *_pointersParent, panel.GetTransform());
    const engine::Vector2 s = panel.Size();
    if (!(s.x > 0) || !(s.y > 0)) {
        LogError("The panel has no size; pointers cannot be placed.");
        return;
    }
    const engine::Vector3 lo = b.Min(), hi = b.Max();
    // Shifts coordinates measured from the panel's middle to fractions from its lower left corner.
    // On a panel 1000 wide, an area from -400 to 400 becomes 0.1 to 0.9, so centre 0.5 and size
    // 0.8, while the area size stays 800 in panel units.
    const engine::Vector2 low{(lo.x + s.x / 2) / s.x, (lo.y + s.y / 2) / s.y};
    const engine::Vector2 high{(hi.x + s.x / 2) / s.x, (hi.y + s.y / 2) / s.y};
    _pointersAreaViewportBounds =
        engine::Bounds({(low.x + high.x) / 2, (low.y + high.y) / 2, 0}, {high.x - low.x, high.y - low.y, 0});
    _pointersAreaSize = {b.size.x, b.size.y};
}

void UIPOffScreenObjectPointers::SpawnMorePointers() {
    Init();
    if (!_pointerPrefab || !_pointersParent) return;
    for (int i = 0; i < SpawnBatch; ++i) {
        UIElementOffScreenObjectPointer* pointer = _pointerPrefab(_pointersParent->GetSceneObject());
        if (!pointer) continue;
        pointer->Init(_mainCamera.Get(), _pointersAreaViewportBounds, _pointersAreaSize);
        pointer->GetSceneObject().SetActive(false);
        _existingPointers.emplace_back(pointer);
    }
}

// The first round searches the pool as it is; if nothing is free, a batch is made and the second
// round picks from it. Switching the pointer on claims it, and must come before AttachTo starts a
// routine on it.
UIElementOffScreenObjectPointer* UIPOffScreenObjectPointers::GetPointer() {
    for (int round = 0; round < 2; ++round) {
        for (const auto& pointer : _existingPointers) {
            if (!pointer || pointer->GetSceneObject().ActiveSelf()) continue;
            pointer->GetSceneObject().SetActive(true);
            return pointer.Get();
        }
        SpawnMorePointers();
    }
    LogError("No pointer could be made.");
    return nullptr;
}

void UIPOffScreenObjectPointers::ForgetDestroyedTargets() {
    std::erase_if(_activePointers, [](const auto& entry) { return !entry.first; });
}

UIElementOffScreenObjectPointer* UIPOffScreenObjectPointers::PointerOf(
    const engine::SceneObject& target) const {
    for (const auto& [object, pointer] : _activePointers)
        if (object.Get() == &target) return pointer.Get();
    return nullptr;
}

// A target that already has a pointer keeps it and at most gets a new look. For a new one the look
// is set before tracking starts, so the pointer does not fade in with the wrong icon.
void UIPOffScreenObjectPointers::ActivatePointerTo(engine::SceneObject& target,
                                                   std::optional<PointerData> pointerData) {
    Init();
    ForgetDestroyedTargets();
    if (UIElementOffScreenObjectPointer* existing = PointerOf(target)) {
        if (pointerData) existing->SetupPointerView(*pointerData);
        return;
    }
    UIElementOffScreenObjectPointer* pointer = GetPointer();
    if (!pointer) return;
    if (pointerData) pointer->SetupPointerView(*pointerData);
    pointer->AttachTo(target);
    _activePointers.emplace_back(engine::Ref<engine::SceneObject>(&target), pointer);
}

void UIPOffScreenObjectPointers::DeactivatePointerTo(const engine::SceneObject& target) {
    ForgetDestroyedTargets();
    const auto it = std::find_if(_activePointers.begin(), _activePointers.end(),
                                 [&](const auto& entry) { return entry.first.Get() == &target; });
    if (it == _activePointers.end()) return;
    if (it->second) it->second->DeactivatePointer();
    // The pair goes at once, though the pointer stays active until its fade ends. Activating the
    // same target during that fade therefore takes another pointer.
    _activePointers.erase(it);
}

}  // namespace tarnwick::ui
