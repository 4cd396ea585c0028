#pragma once
// The UI templates of the game's motion pieces, for the game's UI configuration: the three
// window transitions ("TCrossFade", "TImageWithEmptyCenter", "TTransitionEffect") and the two
// panels that other code drives ("PFlyingItems", "POffScreenPointers").
#include "framework/ui/UITemplateCatalog.h"
#include "game/ui/pointers/UIElementOffScreenObjectPointer.h"

namespace tarnwick::ui {

void RegisterMotionTemplates(quillon::UITemplateCatalog& catalog);

// One edge pointer: an arrow that turns, with an upright round badge holding an icon and a label.
UIElementOffScreenObjectPointer* BuildOffScreenPointer(engine::SceneObject& parent);

}  // namespace tarnwick::ui
