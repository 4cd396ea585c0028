#pragma once
// Scene behaviours that hold their settings and do nothing: the map's area marker, the selection
// base and the sprite orderer, and the level-unload returner whose container stays empty.
#include <vector>

#include "engine/math/Color.h"
#include "engine/rx/CompositeDisposable.h"
#include "framework/core/bases/MBWithLog.h"

namespace tarnwick {

class AreaAssigner : public engine::Behaviour {};
class SelectionBase : public engine::Behaviour {};

class SpriteOrderer : public engine::Behaviour {
public:
    int _orderOffset = 0;
    std::string _sdfMaterial;
    std::vector<engine::Color> _setColors;
    float _setColorsAlpha = 1;
};

class DespawnOnLevelUnload : public quillon::MBWithLog {
protected:
    void OnEnable() override { _despawnDisposable.Clear(); }
    void OnDisable() override { _despawnDisposable.Clear(); }

private:
    engine::CompositeDisposable _despawnDisposable;
};

}  // namespace tarnwick
