/*
 * Keeps the output size and safe area in a State obtained through the engine; without one, the
 * getters return the same 720 by 1280 as its defaults and the setters do nothing.
 */
#include "engine/render/Screen.h"

#include <optional>

#include "engine/core/Engine.h"

namespace engine {

struct Screen::State {
    int width = 720;
    int height = 1280;
    std::optional<Rect> safeArea;
};

int Screen::Width() {
    auto* s = Engine::CurrentScoped<State>();
    return s ? s->width : 720;
}

int Screen::Height() {
    auto* s = Engine::CurrentScoped<State>();
    return s ? s->height : 1280;
}

Rect Screen::SafeArea() {
    auto* s = Engine::CurrentScoped<State>();
    if (!s) return {0, 0, 720, 1280};
    // Until an area is set, it follows the current size; after that SetSize no longer changes it.
    return s->safeArea ? *s->safeArea : Rect(0, 0, float(s->width), float(s->height));
}

void Screen::SetSize(int width, int height) {
    if (auto* s = Engine::CurrentScoped<State>(); s && width > 0 && height > 0) {
        s->width = width;
        s->height = height;
    }
}

void Screen::SetSafeArea(Rect area) {
    if (auto* s = Engine::CurrentScoped<State>()) s->safeArea = area;
}

}  // namespace engine
