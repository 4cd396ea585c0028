#pragma once
// What the renderer draws over the cameras' output, in the order added: a layer above the
// renderer (the UI canvases) adds its pass once per engine, and each frame the renderer hands
// every pass a draw list to fill. The renderer never needs to know what the layer is.
#include <vector>

namespace engine {

class DrawList;

class OverlayPasses {
public:
    using Pass = void (*)(DrawList&);

    // The current engine's passes; null when no engine runs.
    static OverlayPasses* Current();

    // A pass already added is not added again.
    void Add(Pass pass);
    const std::vector<Pass>& Passes() const { return _passes; }

private:
    std::vector<Pass> _passes;
};

}  // namespace engine
