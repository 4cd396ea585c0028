#pragma once
// The layout pass. Once a frame, before drawing (and before the hit test takes its picture of
// the UI), every dirty layout controller has its layout root rebuilt: the topmost object of the
// unbroken chain of layout groups above it. A root is rebuilt whole, the horizontal axis first
// (so a grid knows its width before it counts its rows), each axis in two walks: sizes bottom-up
// (content size fitters take their size here, so the group above sees it), then placement
// top-down. Controllers that are not dirty cost one signature per frame.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace engine {

class LayoutController;
class SceneObject;

class LayoutRebuilder {
public:
    static void Register(LayoutController* controller);
    static void Unregister(LayoutController* controller);
    // Runs the pass now, for code that must read a layout before the frame ends.
    static void RebuildNow();
    // Lays out the subtree of `root` whether or not anything in it is dirty.
    static void Rebuild(SceneObject& root);

    LayoutRebuilder();

private:
    void Run();

    std::vector<Ref<LayoutController>> _controllers;
    Engine::HookHandle _hook;
    bool _running = false;
};

}  // namespace engine
