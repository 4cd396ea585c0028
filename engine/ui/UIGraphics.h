#pragma once
// The walk over every canvas tree, shared by drawing and hit-testing: root canvases in sorting
// order, each tree in tree order (parents before children, siblings in order). Each graphic
// comes with the group alpha above it, its clip and whether the pointer can hit it.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"

namespace engine {

class Graphic;
class SceneObject;

struct UIGraphicEntry {
    Graphic* graphic = nullptr;
    float alpha = 1;
    float scale = 1;
    bool hittable = false;
    bool clipped = false;
    Rect clip;
};

// Lays out the root canvases for the current screen and lists what they show, bottom first.
// The pointers are valid until the scene changes; use them at once.
std::vector<UIGraphicEntry> CollectUIGraphics();

}  // namespace engine
