/*
 * Covers the screen by scaling an image, switches the windows behind a solid cover and scales the
 * image back. BeforeStart sets the uncovered state, and Transition runs the steps in sequence,
 * checking after a wait that this object still exists before it touches members again.
 */
#include "game/ui/transitions/UITImageWithEmptyCenter.h"

#include <vector>

#include "engine/async/WhenAll.h"
#include "engine/core/Transform.h"
#include "framework/core/routines/CorCol.h"
#include "game/ui/motion/Easing.h"

namespace tarnwick::ui {

void UITImageWithEmptyCenter::SetImageScale(float scale) {
    if (_scaledRT) _scaledRT->GetTransform().SetLocalScale(engine::Vector3(1, 1, 1) * scale);
}

void UITImageWithEmptyCenter::BeforeStart() {
    SetImageScale(_notFilledScale);
    if (_filledO) _filledO->SetActive(false);
}

// Works in either direction: from 3 to 1, a progress of 0.25 gives 2.5.
engine::Routine UITImageWithEmptyCenter::ScaleBetween(float from, float to) {
    engine::Ref<UITImageWithEmptyCenter> self(this);
    auto write = [self, from, to](float t) {
        if (self) self->SetImageScale(from + Clamp01(t) * (to - from));
    };
    return quillon::CorCol::LerpValue01(_oneWayDuration, quillon::TimeScaleType::NORMAL, write, nullptr);
}

engine::Task<void> UITImageWithEmptyCenter::Transition(engine::Ref<quillon::UIWindow>,
                                                       engine::Ref<quillon::UIWindow>,
                                                       TaskFactory taskToAwait) {
    engine::Ref<UITImageWithEmptyCenter> self(this);
    engine::Routine closing = ScaleBetween(_notFilledScale, _filledScale);
    co_await closing;
    if (!self) co_return;

    // The cover goes on before the two commands, so the change of windows is not seen.
    if (_filledO) _filledO->SetActive(true);
    CloseCurrentWindow.Execute();
    OpenNextWindow.Execute();

    std::vector<engine::Task<void>> covered;
    covered.push_back(taskToAwait());
    covered.push_back(quillon::CorCol::Delay(_hiddenDuration));
    // The longer of the two decides: a task of 0.3 seconds with a hidden duration of 0.5 holds the
    // cover for 0.5, a task of 1.2 for 1.2.
    engine::Task<void> bothOver = engine::WhenAll(std::move(covered));
    co_await bothOver;
    if (!self) co_return;

    if (_filledO) _filledO->SetActive(false);
    engine::Routine opening = ScaleBetween(_filledScale, _notFilledScale);
    co_await opening;
}

}  // namespace tarnwick::ui
