#pragma once
// Tells the layout group above what this object asks for. A negative value leaves that size to
// the object itself (its own layout group's totals, or zero). `IgnoreLayout` takes the object out
// of its parent's layout altogether.
#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutTypes.h"

namespace engine {

class RectTransform;

class LayoutElement final : public Behaviour {
public:
    float MinWidth() const { return _min[0]; }
    float MinHeight() const { return _min[1]; }
    float PreferredWidth() const { return _preferred[0]; }
    float PreferredHeight() const { return _preferred[1]; }
    float FlexibleWidth() const { return _flexible[0]; }
    float FlexibleHeight() const { return _flexible[1]; }
    void SetMinWidth(float v) { _min[0] = v; }
    void SetMinHeight(float v) { _min[1] = v; }
    void SetPreferredWidth(float v) { _preferred[0] = v; }
    void SetPreferredHeight(float v) { _preferred[1] = v; }
    void SetFlexibleWidth(float v) { _flexible[0] = v; }
    void SetFlexibleHeight(float v) { _flexible[1] = v; }
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { _ignoreLayout = ignore; }

    // `base` with every size this element sets put over it.
    LayoutSizes Apply(LayoutAxis axis, LayoutSizes base) const;

protected:
    void Awake() override;

private:
    float _min[2] = {-1, -1};
    float _preferred[2] = {-1, -1};
    float _flexible[2] = {-1, -1};
    bool _ignoreLayout = false;
};

}  // namespace engine
