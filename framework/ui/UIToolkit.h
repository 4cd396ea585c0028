#pragma once
// The canvas toolkit pieces the UI framework works with.
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine
