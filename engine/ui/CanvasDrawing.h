#pragma once
// The UI's draw pass: every canvas tree, in the order of the walk it shares with hit-testing,
// into the renderer's draw list, with the clips of masks around what they clip. Graphics add it
// to the renderer's overlay passes when they wake.
namespace engine {

class DrawList;

void DrawCanvases(DrawList& list);

}  // namespace engine
