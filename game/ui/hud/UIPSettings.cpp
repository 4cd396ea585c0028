/*
 * A folding settings panel whose buttons flip flags in MData. The icons are not coloured by the
 * clicks: OnCreation subscribes them to the flags, so a change from elsewhere recolours them too.
 * The clicks are bound anew at each show.
 */
#include "game/ui/hud/UIPSettings.h"

#include "framework/core/managers/Operations.h"
#include "game/app/managers/MData.h"
#include "game/app/operations/AppOperations.h"
#include "game/ui/hud/ButtonBinding.h"

namespace tarnwick {

engine::Task<void> UIPSettings::OnCreation() {
    engine::Ref<MData> data = co_await MData::ResolveAsync();
    _mData = data;
    MData* d = _mData.Get();
    if (!d) co_return;
    engine::Ref<UIPSettings> self = this;
    // Builds one handler per icon. The colours are read from the panel at each change, and nothing
    // happens once the icon or the panel is gone.
    auto follow = [self](engine::Ref<engine::Image> icon) {
        return [self, icon](bool on) {
            UIPSettings* panel = self.Get();
            if (engine::Image* i = icon.Get(); i && panel)
                i->SetColor(on ? panel->_enabledIconColor : panel->_disabledIconColor);
        };
    };
    // Kept in _lifeDisposables because OnCreation makes these subscriptions and no show renews
    // them.
    if (_soundButton) _lifeDisposables.Add(d->SoundEnabled.Subscribe(follow(_soundIcon)));
    _lifeDisposables.Add(d->VibrationEnabled.Subscribe(follow(_vibrationIcon)));
}

void UIPSettings::Fold(bool opened) {
    _isOpened = opened;
    if (engine::SceneObject* part = _openedPart.Get()) part->SetActive(opened);
}

void UIPSettings::OnShowBegin() {
    Fold(false);
}

void UIPSettings::OnShowEnd() {
    engine::Ref<UIPSettings> self = this;
    engine::CompositeDisposable& show = ShowtimeDisposables();
    // Bound into the show's group, which removes the listener when cleared; a listener left over
    // would make one click toggle twice after the next show.
    BindClick(
        _settingsButton.Get(),
        [self] {
            if (UIPSettings* p = self.Get()) p->Fold(!p->_isOpened);
        },
        show);
    BindClick(
        _soundButton.Get(),
        [self] {
            UIPSettings* p = self.Get();
            // Writing the flag is enough here, as the subscription then recolours the icon.
            if (MData* d = p ? p->_mData.Get() : nullptr) d->SoundEnabled = !d->SoundEnabled.Value();
        },
        show);
    BindClick(
        _vibrationButton.Get(),
        [self] {
            UIPSettings* p = self.Get();
            if (MData* d = p ? p->_mData.Get() : nullptr) d->VibrationEnabled = !d->VibrationEnabled.Value();
        },
        show);
    BindClick(
        _rateUsButton.Get(),
        [self] {
            if (UIPSettings* p = self.Get()) p->RunTask(quillon::Operations::Run<ShowRateUsOperation>());
        },
        show);
}

}  // namespace tarnwick
