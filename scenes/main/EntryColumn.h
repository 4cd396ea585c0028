#pragma once
// The column of round entry buttons along the main screen's right edge, where the shops and the
// reward features are opened from. Entries stack downwards in the order they are added; each
// button's click is tied to the button's own life.
#include <functional>
#include <string>

namespace engine {
class Button;
}

namespace scenes {

// A round button with an icon (a picture under assets/, may be empty) and a short caption under
// it. The column and its canvas are made by the first entry of the scene.
engine::Button* AddEntryButton(const std::string& name, const std::string& caption,
                               const std::string& iconFile, std::function<void()> onClick);

}  // namespace scenes
