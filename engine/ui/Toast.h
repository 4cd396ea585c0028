#pragma once
// A short message over everything, at the top or the centre of the screen, that fades in,
// stays and fades out on unscaled time. It never catches taps. A new message replaces the one
// shown. Its canvas is made on first use and kept across scene loads.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"

namespace engine {

class Label;
class CanvasGroup;
class RectTransform;

enum class ToastPosition { Top, Center };

class Toast final : public Behaviour {
public:
    static void Show(const std::string& text, ToastPosition position = ToastPosition::Center,
                     float seconds = 2);
    // The toast of the running engine; null before the first message.
    static Toast* Current();

    const std::string& Text() const;
    bool Showing() const;

private:
    void Build();
    void Present(const std::string& text, ToastPosition position, float seconds);

    Ref<SceneObject> _panel;
    Ref<Label> _label;
    Ref<CanvasGroup> _group;
    TweenPtr _fade;
};

}  // namespace engine
