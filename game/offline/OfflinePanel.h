#pragma once
// Offers the offline income. Both buttons pay only after a rewarded video watched to the end:
// once, or doubled. A video that is not watched leaves the panel open with its amount; an offer
// pays at most once.
#include <gmpxx.h>

#include "engine/core/Ref.h"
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

    const mpz_class& OfflineNums() const { return offlineNums; }
    // Sets a new offer and shows it as money text + "元".
    void SetOfflineNums(mpz_class value);
    void OpenOrHideMyPanel(bool Show);

protected:
    void Start() override;

private:
    void Receive(int times, const char* eventName);
    engine::Routine ResolveData();

    mpz_class offlineNums;
    bool _paid = true;  // nothing is offered yet
};

}  // namespace tarnwick
