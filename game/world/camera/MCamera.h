#pragma once
// The map camera: the player pans the map by dragging and zooms it by pinching (or with the
// mouse wheel on the desktop) while the view stays inside a bounds rectangle; other code glides
// it to a point with a new zoom. Every press on the map's input surface is the game's tap: a
// speed boost for all cars and a tap payment. At start it lays the home region out for the home
// province and glides to the last opened area.
//
// The input surface is a UI element under the HUD, so a press on a button or panel never
// reaches it: such a press neither pans nor pays.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/PointerEventData.h"
#include "framework/core/managers/Manager.h"
#include "framework/ui/Triggerable.h"
#include "framework/ui/UIManager.h"
#include "game/world/camera/HomeProvince.h"

namespace engine {
class Transform;
}

namespace tarnwick {

class CArea;
class CRegion;
class MConfig;
class MData;
class MWorld;
class WheelCatcher;

class MCamera : public quillon::Manager<MCamera> {
public:
    bool CameraIsControlled = false;

    // Set in the scene.
    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<quillon::Triggerable> _inputCatcher;
    engine::Ref<WheelCatcher> _wheelCatcher;  // may be absent: no wheel zoom
    engine::Rect _cameraBoundsRect;
    float _panSpeed = 1;
    float _zoomSpeed = 1;
    engine::Vector2 _minMaxZoomSize{2, 12};
    // The change of the orthographic size per wheel step, at zoom speed 1.
    float _wheelZoomStep = 0.5f;
    engine::Ref<CRegion> MyCRegion;
    // The province index chosen in the loading scene; the stored one until that scene hands in
    // its own. Clamped to the province table either way.
    std::function<int()> AreaCount = HomeProvince::Stored;
    // What a press on the map gives beyond the speed boost (the tap income's coins, the end of the
    // first tap hint), at the press's screen point. The money layer sets it (ConnectMapPress);
    // unset, a press only boosts.
    std::function<void(engine::Vector3)> MapPressed;

    engine::Camera* MainCamera() const { return _mainCamera.Get(); }
    engine::Transform* CamT() const;
    float OrthographicSize() const { return _cameraOrthoSize.Value(); }

    // Glides to (targetPos, -20) while the orthographic size goes to targetZoom, both over
    // `duration` seconds of scaled time on the ease-in-out curve; with `clamp` the view is kept
    // inside the bounds on the way (not in the last step). A new glide cancels the running one
    // where it stands, and only the last glide's completion runs.
    void MoveAndZoomSmoothlyTo(engine::Vector2 targetPos, float targetZoom, float duration, bool clamp,
                               std::function<void()> onComplete = {});
    // The zoom alone, cancelling the running glide.
    void ZoomSmoothlyTo(float targetZoom, float duration, bool clamp);
    // The position moved so that the view lies inside the bounds.
    engine::Vector3 ClampPositionInBounds(engine::Vector3 position) const;
    void HandlePanGesture(const engine::PointerEventData& data);
    // deltaScale > 1 zooms in.
    void HandleZoomGesture(float deltaScale);
    void ApplyReferenceOrthographicSize();

    void TestMove() {}
    void HideAllInGamePopups() {}
    void HandleTapGesture(const engine::PointerEventData&) {}

    // The entry of the home region that holds the last opened area, for `regionsOpened` (1-based)
    // and `areasOpened` (the count); both are clamped to the map. Null when the map has no area.
    static CArea* LastOpenedArea(const std::vector<engine::Ref<CRegion>>& regions, int regionsOpened,
                                 int areasOpened);

protected:
    engine::Task<void> ManagerInitialization() override;
    void OnManagerDisable() override;
    void Update() override;

private:
    struct Glide {
        bool move = false;  // false for a zoom alone
        bool clamp = false;
        float duration = 0;
        float t = 0;
        engine::Vector3 from, target;
        float startSize = 0, targetZoom = 0;
        std::function<void()> onComplete;
        std::int64_t lastStepFrame = -1;
    };

    void LayOutHomeRegion();
    void SetPosition(engine::Vector3 position);
    void OnPress(const engine::PointerEventData& data);
    void OnWheel(engine::Vector2 steps);
    void StartGlide(Glide glide);
    // One frame of the running glide; false once it has ended.
    bool StepGlide();
    void PinchCheck();
    void GlideToLastOpenedArea();
    float Aspect() const;

    float _lastFingerDistance = 0;
    engine::Ref<MConfig> _mConfig;
    engine::Ref<quillon::UIManager> _uiManager;
    engine::Ref<MWorld> _mWorld;
    engine::Ref<MData> _mData;
    engine::ReactiveProperty<float> _cameraOrthoSize{5};
    // The running glide or scripted zoom; a new one replaces it where it stands.
    std::shared_ptr<Glide> _glide;
    bool _running = false;  // the pinch check runs from the end of the initialisation
};

}  // namespace tarnwick
