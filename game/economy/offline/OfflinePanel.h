#pragma once
// Offers the offline income. Both buttons pay only after a rewarded video watched to the end:
// once, or doubled. A video that is not watched leaves the panel open with its amount; an offer
// pays at most once. Closing an offer that is still open asks first: the earnings are lost with it.
#include <gmpxx.h>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "framework/core/bases/MBWithLog.h"

namespace tarnwick {

class MData;

class OfflinePanel : public quillon::MBWithLog {
public:
    engine::Ref<engine::CanvasGroup> MyPanelCanvas;
    engine::Ref<MData> mData;
    engine::Ref<engine::Button> receiveBtns, DoublereceiveBtns;
    engine::Ref<engine::Label> offlineNums_t;
    engine::Ref<engine::SceneObject> CloseConfirm;  // the question shown before an offer is given up
    engine::Ref<engine::Button> GiveUpBtns, KeepBtns;

    const mpz_class& OfflineNums() const { return offlineNums; }
    // Sets a new offer and shows it as money text + "元".
    void SetOfflineNums(mpz_class value);
    void OpenOrHideMyPanel(bool Show);
    // The panel's close button: an unclaimed offer asks before it goes, anything else just closes.
    void AskToClose();
    bool Offering() const { return !_paid; }

protected:
    void Start() override;

private:
    void Receive(int times, const char* eventName);
    void GiveUp();
    void ShowCloseConfirm(bool shown);
    engine::Routine ResolveData();

    mpz_class offlineNums;
    bool _paid = true;  // nothing is offered yet
};

}  // namespace tarnwick
