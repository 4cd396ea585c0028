#pragma once
// The first-run tutorial: buy a car, merge, tap the map, unlock an area, one step at a time. The
// stored step count ("TutorialStepsCompleted") says where it stands, so a restart resumes at the
// same step; a step whose purchase already happened passes at once. For the three purchase steps
// a finger pulses over the bottom bar's button while the balance covers the base price; the tap
// step shows a text panel instead.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/rx/CompositeDisposable.h"
#include "framework/ecs/BaseSystem.h"

namespace tarnwick {

class MConfig;
class MData;
class MWorld;
class UIPTutorFinger;

class STutor : public quillon::BaseSystem {
public:
    static constexpr int StepCount = 4;
    static constexpr float PulseUpScale = 1.0f, PulseDownScale = 0.75f, PulseScaleSeconds = 0.25f;
    static constexpr float PulseHoldUpSeconds = 0.75f, PulseHoldDownSeconds = 0.25f;

    // The bottom bar's buttons the finger points at, set by the scene.
    engine::Ref<engine::SceneObject> m_AddCarBtn, m_MergeBtn, m_AddAreaBtn;

    // Whether the finger was last asked to show (true) or hide.
    bool FingerWanted() const { return _fingerWanted; }

protected:
    engine::Task<void> OnSystemEnable() override;

private:
    void OnStepsCompleted(int steps);
    // A purchase step: done at once when `isDone` already holds, else the finger's prompt.
    template <typename... Watched>
    void PurchaseStep(const engine::Ref<engine::SceneObject>& button, std::function<bool()> canAfford,
                      std::function<bool()> isDone, Watched&... watched);
    void TapStep();
    void SetupPromptToClick(const engine::Ref<engine::SceneObject>& button);
    void ShowFinger(bool shown);
    void AdvanceTutor();
    engine::Routine Pulse(engine::Ref<UIPTutorFinger> finger);

    engine::Ref<MData> _mData;
    engine::Ref<MConfig> _mConfig;
    engine::Ref<MWorld> _mWorld;
    engine::Ref<UIPTutorFinger> _pFinger;
    engine::CompositeDisposable tutDisposable;
    bool _fingerWanted = false;
};

}  // namespace tarnwick
