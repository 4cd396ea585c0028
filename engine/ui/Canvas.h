#pragma once
// The root of a UI tree drawn over the screen. A canvas under another canvas is nested: it can be
// switched off on its own (its subtree is neither drawn nor hit) and takes part in raycasts only
// with its own raycaster. Root canvases draw in sorting order, then in scene order.
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class RectTransform;

// The layer UI objects live on.
inline constexpr int UILayer = 5;

class Canvas final : public Behaviour {
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // Screen pixels per UI unit; the canvas scaler sets it.
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor) { _scaleFactor = factor > 0 ? factor : 1; }
    bool IsRootCanvas() const;
    // The root canvases on objects active in the hierarchy, in tree order: the first canvas met
    // on every path down the loaded scenes.
    static std::vector<Canvas*> ActiveRoots();
    // Fits a root canvas's rect to the screen at its scale factor.
    void Layout();

protected:
    void Awake() override;

private:
    int _sortingOrder = 0;
    float _scaleFactor = 1;
};

}  // namespace engine
