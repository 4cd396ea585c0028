#pragma once
// A finger that drags back and forth along its parent: to the right end in half a sweep, back
// across in a whole one, then to the middle, on game time. The parent's width is the sweep.
#include "engine/core/Ref.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bases/MBWithLog.h"

namespace tarnwick::ui {

class UIElementTutorDragTo : public quillon::MBWithLog {
public:
    engine::Ref<engine::RectTransform> _fingerRT;
    float _fingerHalfCycleTime = 0.75f;  // seconds of one full sweep across the bar
    engine::Ref<engine::RectTransform> _tutorFingerParent;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void NoteParent();
    float SweepLength() const;
    engine::Routine Sweep();
    engine::Routine MoveFinger(float targetPosCoef, float duration);

    engine::CompositeDisposable _tutorDisposables;
    bool _sweepBroken = false;
};

}  // namespace tarnwick::ui
