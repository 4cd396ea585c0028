/*
 * Slides the target between its place, where both offsets are zero, and a spot one screen away.
 * BeforeStart fixes the end offsets and, when sliding in, puts the target outside; Play then moves
 * from wherever it stands to that end, so BeforeStart has to run first.
 */
#include "game/ui/animations/UIAMoveOut.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "framework/core/routines/CorCol.h"
#include "game/ui/motion/Easing.h"
#include "game/ui/motion/RoutineRun.h"

namespace tarnwick::ui {

float UIAMoveOut::CanvasScale() const {
    if (!_targetRT) return 1;
    engine::Canvas* root = nullptr;
    // The climb doesn't stop at the first canvas: each one found replaces the last, so the
    // outermost wins over nested ones.
    for (engine::SceneObject* o = &_targetRT->GetSceneObject(); o; o = o->Parent())
        if (auto* canvas = o->GetComponent<engine::Canvas>()) root = canvas;
    return root && root->ScaleFactor() > 0 ? root->ScaleFactor() : 1;
}

engine::Vector2 UIAMoveOut::GetOffsetMin(ScreenSide side) const {
    const float scale = CanvasScale();
    // For example, 1080 pixels at a scale factor of 1.5 are 720 canvas units.
    const float w = float(engine::Screen::Width()) / scale;
    const float h = float(engine::Screen::Height()) / scale;
    switch (side) {
        case ScreenSide::Bottom:
            return {0, -h};
        case ScreenSide::Up:
            return {0, h};
        case ScreenSide::Left:
            return {-w, 0};
        case ScreenSide::Right:
            return {w, 0};
    }
    throw std::out_of_range("side");
}

void UIAMoveOut::BeforeStart() {
    if (!_hideVariant) {
        // Zero offsets are the resting place of a stretched rect, so they are the end of a slide
        // in.
        _targetOffsetMin = {};
        _targetOffsetMax = {};
        if (_targetRT) {
            _targetRT->SetOffsetMin(GetOffsetMin(_from));
            _targetRT->SetOffsetMax(GetOffsetMax(_from));
        }
        return;
    }
    // Sliding out leaves the target where it is, so a slide begun halfway continues from there
    // without a jump.
    _targetOffsetMin = GetOffsetMin(_to);
    _targetOffsetMax = GetOffsetMax(_to);
}

void UIAMoveOut::ResetDefaultState() {
    if (!_targetRT) return;
    _targetRT->SetOffsetMin({});
    _targetRT->SetOffsetMax({});
}

engine::Task<void> UIAMoveOut::Play(engine::CancellationToken ct) {
    engine::Ref<engine::RectTransform> target = _targetRT;
    if (!target) co_return;
    const engine::Vector2 startMin = target->OffsetMin(), startMax = target->OffsetMax();
    const engine::Vector2 endMin = _targetOffsetMin, endMax = _targetOffsetMax;
    auto write = [target, startMin, startMax, endMin, endMax](float c) {
        if (!target) return;
        const float k = Clamp01(c);
        // Both edges get the same fraction of the way, so with equal shifts the size stays
        // constant.
        target->SetOffsetMin(startMin + (endMin - startMin) * k);
        target->SetOffsetMax(startMax + (endMax - startMax) * k);
    };
    quillon::CorCol::Curve curve = PresetCurve(CurveType::EaseInOut);
    engine::Routine routine =
        quillon::CorCol::LerpValue01(_duration, curve, quillon::TimeScaleType::UNSCALED, write, nullptr);
    co_await RunUntilEnd(*this, std::move(routine), ct);
}

}  // namespace tarnwick::ui
