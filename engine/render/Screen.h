#pragma once
// The size of the output in pixels, as the game sees it (the design size of the window's
// logical space, or the off-screen surface). The renderer updates it every frame.
#include "engine/math/Rect.h"

namespace engine {

class Screen {
public:
    static int Width();
    static int Height();
    // The part of the screen free of notches and rounded corners; the whole screen on the desktop.
    static Rect SafeArea();
    static void SetSize(int width, int height);
    static void SetSafeArea(Rect area);

private:
    struct State;
};

}  // namespace engine
