#pragma once
// Something that sets rect sizes or positions in the layout pass: a layout group or a content
// size fitter. While enabled it is on the engine's layout list; the pass rebuilds it only when
// it is dirty: a setting changed, or its signature (what its result depends on: its own size,
// its children, their sizes and layout elements) differs from the one its last result was made
// from.
#include <cstddef>

#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutTypes.h"

namespace engine {

class RectTransform;

class LayoutController : public Behaviour {
public:
    void SetDirty() { _dirty = true; }
    bool IsDirty() const { return _dirty; }
    RectTransform& Rect() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual std::size_t Signature() const = 0;

private:
    friend class LayoutRebuilder;
    bool _dirty = true;
    std::size_t _signature = 0;
};

// Folds a value into a running signature.
inline void HashInto(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}
void HashInto(std::size_t& seed, float value);

}  // namespace engine
