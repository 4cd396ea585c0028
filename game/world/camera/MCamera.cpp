/*
 * Moves and zooms the map camera, either by the player's gestures or by a scripted glide. The zoom
 * lives in _cameraOrthoSize, which a subscription passes on to the camera, while positions go
 * straight to the transform. A glide takes its first step when started and then one per frame from
 * Update; meanwhile CameraIsControlled turns pan and zoom gestures away. Start-up lays out the
 * home region before it waits for other managers, and glides to the last opened area once the save
 * data is there.
 */
#include "game/world/camera/MCamera.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "framework/core/managers/Managers.h"
#include "game/app/curves/Curves.h"
#include "game/app/managers/MConfig.h"
#include "game/app/managers/MData.h"
#include "game/app/managers/MWorld.h"
#include "game/world/ChooseArea.h"
#include "game/world/camera/WheelCatcher.h"
#include "game/world/components/CArea.h"
#include "game/world/components/CContinent.h"
#include "game/world/components/CRegion.h"

namespace tarnwick {

namespace {
// The camera's depth after a glide: in front of everything the map draws.
constexpr float GlideDepth = -20;
// The zoom of the start glide, and its length in seconds.
constexpr float StartZoom = 5;
constexpr float StartGlideSeconds = 2;

// Clamped at both ends, so a glide cannot overshoot its target even if t passes 1 or the curve
// leaves the 0 to 1 range. Without a curve it is the smoothstep: t = 0.25 gives 0.0625 * 2.5 =
// 0.156.
float Ease(float t) {
    const engine::AnimationCurve* curve = Curves::EaseInOut();
    const float c = std::clamp(t, 0.0f, 1.0f);
    const float e = curve ? curve->Evaluate(t) : c * c * (3 - 2 * c);
    return std::clamp(e, 0.0f, 1.0f);
}
}  // namespace

engine::Transform* MCamera::CamT() const {
    engine::Camera* camera = _mainCamera.Get();
    return camera ? &camera->GetSceneObject().GetTransform() : nullptr;
}

float MCamera::Aspect() const {
    engine::Camera* camera = _mainCamera.Get();
    return camera ? camera->Aspect() : 1;
}

void MCamera::SetPosition(engine::Vector3 position) {
    if (engine::Transform* t = CamT()) t->SetLocalPosition(position);
}

// Replaces the home region's areas with the list the table holds for the home province.
// LastOpenedArea and MWorld::RegionsFor count that list, so the layout also decides how opened
// areas map to regions.
void MCamera::LayOutHomeRegion() {
    CRegion* region = MyCRegion.Get();
    ChooseArea* choose = region ? region->MyChooseArea.Get() : nullptr;
    if (!choose) {
        LogWarning("The home region or its province table is not stated; the map keeps its areas");
        return;
    }
    int index = HomeProvince::Clamp(AreaCount ? AreaCount() : HomeProvince::Default);
    const int entries = static_cast<int>(choose->ChooseIt.size());
    // The scene's table may be shorter than HomeProvince::Count. With 30 entries, index 33 falls
    // back to 28; with 20 entries the default is missing too, and the next check leaves the areas
    // as they are.
    if (index >= entries) index = HomeProvince::Default;
    if (index >= entries) {
        LogWarning("The province table has no entry for province " + std::to_string(index) +
                   "; the map keeps its areas");
        return;
    }
    region->ChildAreas = choose->ChooseIt[static_cast<std::size_t>(index)].ChildAreas;
}

engine::Task<void> MCamera::ManagerInitialization() {
    LayOutHomeRegion();
    if (!_mainCamera) {
        engine::Log::Error("[CameraManager]: Main camera is not stated", &GetSceneObject());
        AbortRegistration();
        co_return;
    }
    engine::Ref<MConfig> config = co_await MConfig::ResolveAsync();
    _mConfig = config;
    engine::Ref<quillon::UIManager> ui = co_await quillon::Managers::ResolveAsync<quillon::UIManager>();
    _uiManager = ui;
    engine::Ref<MWorld> world = co_await MWorld::ResolveAsync();
    _mWorld = world;
    engine::Camera* camera = _mainCamera.Get();
    if (!camera) co_return;  // gone while waiting

    // The handlers hold a Ref and look it up on each call, so one that outlives the camera manager
    // does nothing.
    engine::Ref<MCamera> self = this;
    if (quillon::Triggerable* surface = _inputCatcher.Get()) {
        surface->ReplaceTrigger(engine::EventTriggerType::Drag, [self](engine::PointerEventData& d) {
            if (MCamera* c = self.Get()) c->HandlePanGesture(d);
        });
        surface->ReplaceTrigger(engine::EventTriggerType::PointerDown, [self](engine::PointerEventData& d) {
            if (MCamera* c = self.Get()) c->OnPress(d);
        });
    } else {
        LogWarning("The map's input surface is not stated; the map takes no taps");
    }
    if (WheelCatcher* wheel = _wheelCatcher.Get())
        wheel->OnWheel = [self](engine::Vector2 steps) {
            if (MCamera* c = self.Get()) c->OnWheel(steps);
        };

    // Taken from the camera before subscribing, so the scene's own size is the starting value and
    // not the field's initial 5.
    _cameraOrthoSize = camera->OrthographicSize();
    LifetimeDisposables.Add(_cameraOrthoSize.Subscribe([self](float size) {
        MCamera* c = self.Get();
        if (engine::Camera* cam = c ? c->_mainCamera.Get() : nullptr) cam->SetOrthographicSize(size);
    }));
    // Set before the wait for the save data, so pinching and glide steps already work while it
    // loads.
    _running = true;

    engine::Ref<MData> data = co_await MData::ResolveAsync();
    _mData = data;
    GlideToLastOpenedArea();
}

// Drops a running glide without calling its completion. CameraIsControlled must be cleared with
// it, since no further step would do so and gestures would stay blocked.
void MCamera::OnManagerDisable() {
    _running = false;
    _glide.reset();
    CameraIsControlled = false;
    _lastFingerDistance = 0;
    if (quillon::Triggerable* surface = _inputCatcher.Get()) {
        surface->RemoveTrigger(engine::EventTriggerType::Drag);
        surface->RemoveTrigger(engine::EventTriggerType::PointerDown);
    }
    if (WheelCatcher* wheel = _wheelCatcher.Get()) wheel->OnWheel = nullptr;
}

// Subtracts the areas of the earlier regions from the count to get the entry in the last opened
// one. With regions of 3 and 4 areas, 2 opened regions and 5 opened areas, before is 3 and entry
// is 1, the second area of the second region. A count that does not fit the region is clamped to
// its first or last entry.
CArea* MCamera::LastOpenedArea(const std::vector<engine::Ref<CRegion>>& regions, int regionsOpened,
                               int areasOpened) {
    const int count = static_cast<int>(regions.size());
    if (count == 0) return nullptr;
    const int r = std::clamp(regionsOpened, 1, count);
    int before = 0;
    for (int k = 0; k < r - 1; ++k)
        if (const CRegion* region = regions[static_cast<std::size_t>(k)].Get())
            before += static_cast<int>(region->ChildAreas.size());
    const CRegion* region = regions[static_cast<std::size_t>(r - 1)].Get();
    if (!region || region->ChildAreas.empty()) return nullptr;
    const int entry =
        std::clamp(areasOpened - 1 - before, 0, static_cast<int>(region->ChildAreas.size()) - 1);
    return region->ChildAreas[static_cast<std::size_t>(entry)].Get();
}

void MCamera::GlideToLastOpenedArea() {
    MWorld* world = _mWorld.Get();
    MData* data = _mData.Get();
    CContinent* continent = world ? world->CurrentContinent.Get() : nullptr;
    if (!continent || !data) {
        LogWarning("No world or save data: the camera stays where it is");
        return;
    }
    CArea* area =
        LastOpenedArea(continent->ChildRegions, data->RegionsOpened.Value(), data->AreasOpened.Value());
    engine::SceneObject* lock = area ? area->LockTransform.Get() : nullptr;
    if (!lock) {
        LogWarning("The last opened area has no place on the map: the camera stays where it is");
        return;
    }
    const engine::Vector3 at = lock->GetTransform().Position();
    MoveAndZoomSmoothlyTo({at.x, at.y}, StartZoom, StartGlideSeconds, true);
}

// Does not look at CameraIsControlled, so a press boosts and pays during a glide as well.
void MCamera::OnPress(const engine::PointerEventData& data) {
    if (MWorld* world = _mWorld.Get()) world->BoostSpeed();
    if (MapPressed) MapPressed(engine::Vector3{data.position.x, data.position.y, 0});
}

// Turns wheel steps into a pinch scale: one step up at 0.5 per step gives 1.5, which lowers the
// size by 0.5 at zoom speed 1.
void MCamera::OnWheel(engine::Vector2 steps) {
    if (steps.y != 0) HandleZoomGesture(1 + steps.y * _wheelZoomStep);
}

// The orthographic size is half the view's height, so h and w reach from the centre to the edges.
// With XMax 10, size 5 and aspect 0.5, w is 2.5 and x = 9 becomes 7.5. The depth is left as it is.
engine::Vector3 MCamera::ClampPositionInBounds(engine::Vector3 position) const {
    const float h = _cameraOrthoSize.Value();
    const float w = h * Aspect();
    const engine::Rect& rect = _cameraBoundsRect;
    if (rect.XMax() < position.x + w)
        position.x = rect.XMax() - w;
    else if (rect.XMin() > position.x - w)
        position.x = rect.XMin() + w;
    if (rect.YMax() < position.y + h)
        position.y = rect.YMax() - h;
    else if (rect.YMin() > position.y - h)
        position.y = rect.YMin() + h;
    return position;
}

void MCamera::HandlePanGesture(const engine::PointerEventData& data) {
    engine::Camera* camera = _mainCamera.Get();
    if (CameraIsControlled || !camera) return;
    const float vx = data.delta.x / float(camera->PixelWidth());
    const float vy = data.delta.y / float(camera->PixelHeight());
    // Scaling by the size makes a drag cover the same share of the view at any zoom. Dragging a
    // tenth of the screen's width at size 5, aspect 0.5 and pan speed 1 moves x by 0.25.
    const float k = _panSpeed * _cameraOrthoSize.Value();
    engine::Vector3 p = CamT()->LocalPosition();
    p.x += vx * camera->Aspect() * k;
    p.y += vy * k;
    SetPosition(ClampPositionInBounds(p));
}

void MCamera::HandleZoomGesture(float deltaScale) {
    engine::Camera* camera = _mainCamera.Get();
    if (CameraIsControlled || !camera) return;
    // The two limits may be entered in either order in the scene.
    const float lo = std::min(_minMaxZoomSize.x, _minMaxZoomSize.y);
    const float hi = std::max(_minMaxZoomSize.x, _minMaxZoomSize.y);
    // The change is linear in the scale: at zoom speed 1, a scale of 1.2 takes size 5 to 4.8.
    _cameraOrthoSize = std::clamp(_cameraOrthoSize.Value() - (deltaScale - 1) * _zoomSpeed, lo, hi);
    // Must follow the size change, because the clamp reads the new size; zooming out near an edge
    // would otherwise show what lies beyond the bounds.
    SetPosition(ClampPositionInBounds(CamT()->LocalPosition()));
}

// Keeps the visible width of a 1080 by 1920 screen: size 5 stays 5 there and becomes 6.25 at 1080
// by 2400. It scales the current size, so a second call scales it again.
void MCamera::ApplyReferenceOrthographicSize() {
    if (!_mainCamera) return;
    _cameraOrthoSize = _cameraOrthoSize.Value() / 1920.0f * 1080.0f / float(engine::Screen::Width()) *
                       float(engine::Screen::Height());
}

void MCamera::MoveAndZoomSmoothlyTo(engine::Vector2 targetPos, float targetZoom, float duration, bool clamp,
                                    std::function<void()> onComplete) {
    engine::Transform* t = CamT();
    if (!t) return;
    Glide glide;
    glide.move = true;
    glide.clamp = clamp;
    glide.duration = duration;
    glide.from = t->Position();
    // The start takes the glide depth too, so the depth is right from the first step and does not
    // drift along the way.
    glide.from.z = GlideDepth;
    glide.target = {targetPos.x, targetPos.y, GlideDepth};
    glide.startSize = _cameraOrthoSize.Value();
    glide.targetZoom = targetZoom;
    glide.onComplete = std::move(onComplete);
    StartGlide(std::move(glide));
}

// With move left false the position changes only through the clamp.
void MCamera::ZoomSmoothlyTo(float targetZoom, float duration, bool clamp) {
    if (!_mainCamera) return;
    Glide glide;
    glide.clamp = clamp;
    glide.duration = duration;
    glide.startSize = _cameraOrthoSize.Value();
    glide.targetZoom = targetZoom;
    StartGlide(std::move(glide));
}

void MCamera::StartGlide(Glide glide) {
    // The steps run in the starting frame already, as a routine's first step would.
    _glide = std::make_shared<Glide>(std::move(glide));
    StepGlide();
}

bool MCamera::StepGlide() {
    // The local copy keeps the glide alive after _glide is reset or replaced, as its completion is
    // still to be called.
    std::shared_ptr<Glide> glide = _glide;
    if (!glide) return false;
    // Lets Update see that this frame's step is done, so a glide does not advance twice in its
    // starting frame.
    glide->lastStepFrame = engine::Time::FrameCount();
    engine::Transform* t = CamT();
    if (!t) {
        _glide.reset();
        return false;
    }
    // The end is a step of its own, one after t reaches 1, and sets the exact target without
    // easing. With duration 2 and frames of 0.5 seconds, t goes 0.25, 0.5, 0.75, 1, and the fifth
    // step ends the glide.
    if (glide->t >= 1) {
        if (glide->move) t->SetPosition(glide->target);
        _cameraOrthoSize = glide->targetZoom;
        CameraIsControlled = false;
        _glide.reset();
        // Called after _glide and CameraIsControlled are reset, so the completion can start
        // another glide without having it wiped here.
        if (glide->onComplete) glide->onComplete();
        return false;
    }
    // A duration of zero or less jumps to t = 1, which also avoids the division; the next step
    // then ends the glide.
    glide->t = glide->duration > 0 ? glide->t + engine::Time::DeltaTime() / glide->duration : 1;
    const float e = Ease(glide->t);
    if (glide->move) t->SetPosition(glide->from + (glide->target - glide->from) * e);
    _cameraOrthoSize = glide->startSize + (glide->targetZoom - glide->startSize) * e;
    // Comes after the size is written, since the bounds check depends on this step's zoom.
    if (glide->clamp) t->SetPosition(ClampPositionInBounds(t->Position()));
    CameraIsControlled = true;
    return true;
}

// Compares the finger distance with the previous frame's: 200 then 220 gives a scale of 1.1, a
// zoom in. A stored distance of 0 means there is no previous one, so the first frame with two
// fingers just records it.
void MCamera::PinchCheck() {
    if (engine::Input::TouchCount() >= 2 && !CameraIsControlled) {
        const engine::Vector2 a = engine::Input::GetTouch(0).position;
        const engine::Vector2 b = engine::Input::GetTouch(1).position;
        const float d = std::hypot(a.x - b.x, a.y - b.y);
        if (_lastFingerDistance > 0) HandleZoomGesture(d / _lastFingerDistance);
        _lastFingerDistance = d;
    } else {
        // Lifting a finger or a running glide forgets the distance, so the next pinch does not
        // start with a jump.
        _lastFingerDistance = 0;
    }
}

void MCamera::Update() {
    if (!_running) return;
    PinchCheck();
    if (_glide && _glide->lastStepFrame != engine::Time::FrameCount()) StepGlide();
}

}  // namespace tarnwick
