#pragma once
// The one kit every panel and bar is built from: a panel frame (a dimmed screen and a centred
// card with its title banner and a round close button top right, hidden until shown), labels,
// money labels, boxes, pictures, buttons with a caption, and a scrolling column of rows. Every
// colour comes from the game's palette; positions are design units from the parent's centre.
#include <filesystem>
#include <memory>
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
class Sprite;
}  // namespace engine

namespace tarnwick::panels {

// The canvas sorting order of a panel that brings its own canvas: above the map and the bars.
inline constexpr int kPanelCanvasOrder = 20;

struct PanelFrame {
    engine::SceneObject* root = nullptr;  // full screen, carries the canvas group
    engine::CanvasGroup* group = nullptr;
    engine::SceneObject* card = nullptr;  // the content's parent, centred
    engine::Label* title = nullptr;
    engine::Button* close = nullptr;
};

// A hidden panel: on `canvas` when given, else on a canvas of its own. The icon, when given,
// sits at the title banner's left.
PanelFrame MakePanelFrame(const std::string& name, const std::string& title, engine::Vector2 cardSize,
                          engine::SceneObject* canvas = nullptr, const std::filesystem::path& iconFile = {});
// A dimmed box over `size` design units that takes the taps meant for what lies under it: a
// popup's backdrop inside a panel, or a card's over the panel that opened it.
engine::Image* MakeDimmedScreen(engine::SceneObject* parent, const std::string& name,
                                engine::Vector2 size = {720, 1280});
// The round red close button, for a panel drawn without the frame.
engine::Button* MakeCloseButton(engine::SceneObject* parent, engine::Vector2 at, float size = 64);

engine::Label* MakeLabel(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                         engine::Vector2 size, float fontSize, engine::Color colour,
                         const std::string& text = "",
                         engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A label kept on one line however long its text grows (a balance, a counter in a bar).
engine::Label* MakeOneLineLabel(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                                engine::Vector2 size, float fontSize, engine::Color colour,
                                const std::string& text = "");
// An amount of money: the palette's money colour with a dark rim, readable on any face.
engine::Label* MakeMoneyLabel(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                              engine::Vector2 size, float fontSize, const std::string& text = "",
                              engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A plain or rounded box; one that does not catch taps lets them reach what lies below.
engine::Image* MakeBox(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                       engine::Vector2 size, engine::Color colour, float radius = 0, bool catchesTaps = true);
// Gives an object of its own (a bar, a button's face) a plain or rounded background.
engine::Image* AddBackground(engine::SceneObject* object, engine::Color colour, float radius = 0);
// A picture that keeps its aspect and lets taps through; a missing file leaves it blank.
engine::Image* MakePicture(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                           engine::Vector2 size, const std::filesystem::path& file);
engine::Image* MakePicture(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                           engine::Vector2 size, std::shared_ptr<engine::Sprite> sprite);
// A picture stretched over its whole rectangle that takes taps and drags (a card's face, a
// surface to scratch); a missing file leaves it a plain white box.
engine::Image* MakeFilledPicture(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                                 engine::Vector2 size, const std::filesystem::path& file);
engine::Image* MakeFilledPicture(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                                 engine::Vector2 size, std::shared_ptr<engine::Sprite> sprite);
// A pill-shaped button of one colour with a white caption (child "Caption"); a font size of 0
// fits the caption to the button's height.
engine::Button* MakeButton(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                           engine::Vector2 size, engine::Color face, const std::string& caption = "",
                           float fontSize = 0);

// A vertical scroll view inside `parent` at `centre`; answers the content rows are added to
// (they stack from the top).
engine::SceneObject* MakeScrollColumn(engine::SceneObject* parent, engine::Vector2 centre,
                                      engine::Vector2 size, float spacing);
// A row of the column with its fixed height and a rounded background.
engine::SceneObject* MakeRow(engine::SceneObject* column, const std::string& name, engine::Vector2 size,
                             engine::Color background);
// An empty child of `parent` covering it (a button's alternative face).
engine::SceneObject* MakeFace(engine::SceneObject* parent, const std::string& name);

}  // namespace tarnwick::panels
