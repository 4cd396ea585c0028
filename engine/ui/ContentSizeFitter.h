#pragma once
// Sizes its own rect to what its content asks for: the min or preferred size of the layout
// group (or layout element) on the same object, per axis. A scroll view's content with a
// vertical group and a fitter grows with its list.
#include "engine/ui/LayoutController.h"

namespace engine {

class ContentSizeFitter final : public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return _fit[0]; }
    FitMode VerticalFit() const { return _fit[1]; }
    void SetHorizontalFit(FitMode mode);
    void SetVerticalFit(FitMode mode);

    // Takes the size along `axis` (part of the layout pass).
    void Apply(LayoutAxis axis);

protected:
    std::size_t Signature() const override;

private:
    FitMode _fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
