#pragma once
// The level progress bar: the current and the next level, and a fill with an optional percent.
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/UIPanelKinds.h"

namespace tarnwick {

class MData;

class UIPLevelProgress : public quillon::UIWindowDependentPanel {
public:
    bool _withText = true;
    engine::Ref<engine::Image> _fillImage;
    engine::Ref<engine::Label> _currentLevelText, _nextLevelText, _progressText;

    // `progress` in 0..1 (clamped).
    void SetProgress(float progress);

protected:
    engine::Task<void> OnCreation() override;
    void OnShowBegin() override;

private:
    engine::Ref<MData> _mData;
};

}  // namespace tarnwick
