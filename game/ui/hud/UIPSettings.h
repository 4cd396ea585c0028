#pragma once
// The settings panel: a button that folds its part open and shut, the sound and vibration
// switches (their icons coloured by the stored switch) and the rate-us button. It starts folded
// at every show.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIPanelKinds.h"
#include "game/app/palette/UiPalette.h"

namespace tarnwick {

class MData;

class UIPSettings : public quillon::UIWindowDependentPanel {
public:
    engine::Ref<engine::Button> _settingsButton;
    engine::Ref<engine::SceneObject> _openedPart;
    engine::Ref<engine::Button> _soundButton;  // may be absent
    engine::Ref<engine::Image> _soundIcon;
    engine::Ref<engine::Button> _vibrationButton;
    engine::Ref<engine::Image> _vibrationIcon;
    engine::Ref<engine::Button> _rateUsButton;
    engine::Color _enabledIconColor = engine::Color::White();
    engine::Color _disabledIconColor = PaletteColour("grey");

    bool IsOpened() const { return _isOpened; }

protected:
    engine::Task<void> OnCreation() override;
    void OnShowBegin() override;
    void OnShowEnd() override;

private:
    void Fold(bool opened);

    engine::Ref<MData> _mData;
    bool _isOpened = false;
    engine::CompositeDisposable _lifeDisposables;  // the icons follow the switches for the panel's life
};

}  // namespace tarnwick
