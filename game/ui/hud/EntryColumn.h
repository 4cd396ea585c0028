#pragma once
// The columns of round entry buttons along the main screen's edges, where the shops and the
// reward features are opened from. Entries stack downwards in the order they are added, between
// the bars: a column along the right edge, then the left, then one further in on each side; when
// even those are full, every entry shrinks so that all fit. Each button's click is tied to its
// own life.
#include <functional>
#include <string>

namespace engine {
class Button;
}

namespace tarnwick {

// A round button with an icon (a picture under assets/, may be empty) and a short caption under
// it. The column and its canvas are made by the first entry of the scene.
engine::Button* AddEntryButton(const std::string& name, const std::string& caption,
                               const std::string& iconFile, std::function<void()> onClick);

}  // namespace tarnwick
