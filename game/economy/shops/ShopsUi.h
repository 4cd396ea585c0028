#pragma once
// Building blocks of the shop and reward panels: a centred card over a dimmed screen with its
// title and a close button top right, a scrolling column of rows, labels, pictures and buttons
// in the game's flat style.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace tarnwick::shops_ui {

extern const engine::Color Panel, Accent, Green, Text, Money, White, Locked, Video;

struct PanelFrame {
    engine::SceneObject* root = nullptr;  // the panel component goes here
    engine::CanvasGroup* group = nullptr;
    engine::SceneObject* card = nullptr;
    engine::Button* close = nullptr;
};

// Hidden at first; the card is `size` design units, centred.
PanelFrame MakePanelFrame(engine::SceneObject* canvas, const std::string& name, const std::string& title,
                          engine::Vector2 size, const std::string& iconFile);
// A vertical scroll view inside `parent` at `centre` with `size`; answers the content that rows
// are added to (they stack from the top).
engine::SceneObject* MakeScrollColumn(engine::SceneObject* parent, engine::Vector2 centre,
                                      engine::Vector2 size, float spacing);
// A row object of the column with its fixed height and a rounded background.
engine::SceneObject* MakeRow(engine::SceneObject* column, const std::string& name, engine::Vector2 size,
                             engine::Color background);

engine::Label* MakeLabel(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                         engine::Vector2 size, float fontSize, engine::Color color,
                         engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                         const std::string& text = "");
engine::Image* MakeImage(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                         engine::Vector2 size, engine::Color color, float cornerRadius = 0);
engine::Image* MakeIcon(engine::SceneObject* parent, engine::Vector2 at, float size, const std::string& file);
// A rounded button; its caption, when given, sits in the middle.
engine::Button* MakeButton(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                           engine::Vector2 size, engine::Color color, const std::string& caption = "",
                           float fontSize = 26);
// An empty child object of `parent` covering it (a button face).
engine::SceneObject* MakeFace(engine::SceneObject* parent, const std::string& name);

}  // namespace tarnwick::shops_ui
