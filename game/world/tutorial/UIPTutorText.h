#pragma once
// The tutorial's text panel of the tap step; its words are scene content.
#include "framework/ui/UIPanelKinds.h"

namespace tarnwick {

class UIPTutorText : public quillon::UISelfDependentPanel {};

}  // namespace tarnwick
