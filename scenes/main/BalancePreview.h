#pragma once
// Shows the balance in the money text while the game's own windows are not part of the build.
#include "engine/core/Ref.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/ui/Label.h"
#include "framework/core/bases/MBWithLog.h"

namespace scenes {

class BalancePreview : public quillon::MBWithLog {
public:
    engine::Ref<engine::Label> _label;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<void> Follow();
    engine::CompositeDisposable _subscriptions;
};

}  // namespace scenes
