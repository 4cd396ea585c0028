#pragma once
// The size the game's window opens at: the largest exact 9:16 size (the design's 720x1280 shape)
// that fits in 90 % of the display's usable area, so captions are drawn as large as the screen
// allows. The frame is scaled to it (and to any later size) with linear filtering.

namespace engine {

struct WindowSize {
    int width = 0;
    int height = 0;
};

// `usableWidth` and `usableHeight` are the display's usable area in pixels; a size that leaves
// no room gives the smallest 9:16 window, 90x160.
WindowSize OpeningWindowSize(int usableWidth, int usableHeight);

// The same for the main display, asked of SDL's video subsystem; `fallback` when it cannot say.
WindowSize OpeningWindowSizeOnDisplay(WindowSize fallback);

}  // namespace engine
