#pragma once
// A push button drawn as two rounded images, a face and a darker shadow lip below it. It colours
// both parts by the interactable flag, sets their corner radius and the face's lift, and scales
// itself down while held. It replaces the toolkit button's own transitions.
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace quillon {

enum class TypeOfShadow : std::int32_t { Darkening = 1, CustomColor = 2 };

class PIButton : public engine::Button {
public:
    engine::Ref<engine::Image> MainPartPI;
    engine::Ref<engine::Image> ShadowPartPI;

    engine::Color ButtonColor() const { return _buttonColor; }
    void SetButtonColor(engine::Color c);
    engine::Color NotInteractableColor() const { return _notInteractableColor; }
    void SetNotInteractableColor(engine::Color c);
    engine::Color InteractableShadowColor() const { return _interactableShadowColor; }
    void SetInteractableShadowColor(engine::Color c);
    engine::Color NotInteractableShadowColor() const { return _notInteractableShadowColor; }
    void SetNotInteractableShadowColor(engine::Color c);
    float ButtonRoundness() const { return _buttonRoundness; }
    void SetButtonRoundness(float r);
    float ShadowHeight() const { return _shadowHeight; }
    void SetShadowHeight(float h);
    std::int32_t ShadowDarkeningAmount() const { return _shadowDarkeningAmount; }
    void SetShadowDarkeningAmount(std::int32_t amount);
    TypeOfShadow ShadowType() const { return _shadowType; }
    void SetShadowType(TypeOfShadow type);

    // Editor-time settings of a new widget.
    float OnPressScaleDown() const { return _onPressScaleDown; }
    void SetOnPressScaleDown(float f) { _onPressScaleDown = f; }
    float PressAnimationDuration() const { return _pressAnimationDuration; }
    void SetPressAnimationDuration(float s) { _pressAnimationDuration = s; }

    void UpdateView();
    void UpdateRoundness();
    void UpdateShadowHeight();
    // Throws std::out_of_range for a shadow type that is neither Darkening nor CustomColor.
    void UpdateColors();

    engine::SelectionState LastSelectionState() const { return _currentSelectionState.Value(); }
    engine::Vector3 DefaultScale() const { return _defaultScale; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void DoStateTransition(engine::SelectionState state, bool instant) override;

private:
    engine::Routine ScaleRoutine(engine::Vector3 target, float duration);
    void StartScale(engine::Vector3 target);

    engine::Color _buttonColor{0.6431373f, 0.8823529f, 0, 1};
    engine::Color _notInteractableColor{0.6470588f, 0.6470588f, 0.6470588f, 1};
    float _buttonRoundness = 75;
    float _shadowHeight = 18;
    std::int32_t _shadowDarkeningAmount = 20;
    TypeOfShadow _shadowType = TypeOfShadow::CustomColor;
    engine::Color _interactableShadowColor{0.4431373f, 0.7215686f, 0.0039216f, 1};
    engine::Color _notInteractableShadowColor{0.5411765f, 0.5411765f, 0.5411765f, 1};
    float _onPressScaleDown = 0.95f;
    float _pressAnimationDuration = 0.1f;

    engine::Ref<engine::RectTransform> _scaledRT;
    engine::Vector3 _defaultScale{1, 1, 1};
    engine::ReactiveProperty<engine::SelectionState> _currentSelectionState{engine::SelectionState::Normal};
    engine::CompositeDisposable _pressedAnimationsDisposable;
};

}  // namespace quillon
