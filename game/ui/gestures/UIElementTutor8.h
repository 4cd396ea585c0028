#pragma once
// A finger that traces a horizontal figure eight around its anchor, on game time: it stands
// still while the time scale is 0.
#include "engine/core/Ref.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bases/MBWithLog.h"

namespace tarnwick::ui {

class UIElementTutor8 : public quillon::MBWithLog {
public:
    engine::Ref<engine::RectTransform> _fingerRT;
    float _lemniscateRadius = 200;  // canvas units
    float _heightCoef = 1;
    float _speedCoef = 2;  // radians per second of game time

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Place();
    engine::Routine Trace();

    engine::CompositeDisposable _tutorDisposables;
};

}  // namespace tarnwick::ui
