#pragma once
// Small builders for the reward panels' UI in the game's look: rounded boxes, labels, buttons
// with a caption and pictures, all placed from their parent's centre in design units.
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

namespace engine {
class SceneObject;
class Image;
class Label;
class Button;
}  // namespace engine

namespace features::kit {

// The shared palette's UI colours.
engine::Color PanelColour();
engine::Color AccentColour();
engine::Color GreenColour();
engine::Color TextColour();
engine::Color MoneyColour();

engine::Image* Box(const std::string& name, engine::SceneObject* parent, engine::Vector2 position,
                   engine::Vector2 size, engine::Color colour, float radius = 0);
engine::Label* Text(const std::string& name, engine::SceneObject* parent, engine::Vector2 position,
                    engine::Vector2 size, const std::string& text, float fontSize,
                    engine::Color colour = TextColour());
// A rounded button with a centred caption (child "Caption").
engine::Button* CaptionButton(const std::string& name, engine::SceneObject* parent, engine::Vector2 position,
                              engine::Vector2 size, const std::string& caption, engine::Color colour,
                              float fontSize = 30);
engine::Image* Picture(const std::string& name, engine::SceneObject* parent, engine::Vector2 position,
                       engine::Vector2 size, std::shared_ptr<engine::Sprite> sprite);
// The round close button of a panel's top-right corner.
engine::Button* CloseButton(engine::SceneObject* panel, engine::Vector2 position);

}  // namespace features::kit
