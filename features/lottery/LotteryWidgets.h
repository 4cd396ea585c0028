#pragma once
// Small builders for the shop's and the cards' UI: labels, plain or picture images, buttons
// with a caption, win marks. Positions are design units from the parent's centre.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class Image;
class Label;
class SceneObject;
class Sprite;
}  // namespace engine

namespace features::widgets {

engine::Color Palette(const char* hex);
engine::Label* Text(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                    engine::Vector2 size, const std::string& text, float fontSize, engine::Color color);
engine::Image* Panel(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                     engine::Vector2 size, engine::Color color, float radius = 0);
// A picture from an asset file; the image keeps its colour plain when the file is missing.
engine::Image* Picture(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                       engine::Vector2 size, const std::filesystem::path& file);
engine::Image* Picture(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                       engine::Vector2 size, std::shared_ptr<engine::Sprite> sprite);
engine::Button* CaptionButton(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                              engine::Vector2 size, const std::string& caption, engine::Color face);
// A hidden badge "中奖" that a winning line shows.
engine::SceneObject* WinMark(engine::SceneObject* parent, engine::Vector2 at, engine::Vector2 size);

}  // namespace features::widgets
