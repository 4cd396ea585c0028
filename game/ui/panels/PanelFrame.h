#pragma once
// The look every panel of the main screen shares: a dimmed screen, a centred card with a title
// and a round close button top right, hidden through its canvas group until opened. And the
// small pieces panels are made of: labels, buttons with a caption, pictures.
#include <filesystem>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace tarnwick {

struct PanelFrame {
    engine::SceneObject* root = nullptr;  // full screen, carries the canvas group
    engine::CanvasGroup* group = nullptr;
    engine::SceneObject* card = nullptr;  // the content's parent, centred
    engine::Button* close = nullptr;
};

// A hidden panel on its own canvas above the map and the bars.
PanelFrame MakePanelFrame(const std::string& name, const std::string& title, engine::Vector2 cardSize);

engine::Label* MakeLabel(engine::SceneObject* parent, const std::string& name, engine::Vector2 position,
                         engine::Vector2 size, float fontSize, engine::Color color, const std::string& text);
// A rounded button of one colour with a white caption.
engine::Button* MakeTextButton(engine::SceneObject* parent, const std::string& name, engine::Vector2 position,
                               engine::Vector2 size, engine::Color face, const std::string& caption);
engine::Image* MakePicture(engine::SceneObject* parent, const std::string& name, engine::Vector2 position,
                           engine::Vector2 size, const std::filesystem::path& file);

namespace look {
engine::Color Panel();
engine::Color Text();
engine::Color Accent();
engine::Color Green();
engine::Color Money();
}  // namespace look

}  // namespace tarnwick
