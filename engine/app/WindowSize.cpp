/*
 * Works in whole steps of 9x16 pixels, so the shape stays exact at any size.
 */
#include "engine/app/WindowSize.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kRatioWidth = 9, kRatioHeight = 16;
constexpr double kShareOfDisplay = 0.9;
constexpr int kSmallestStep = 10;
}  // namespace

WindowSize OpeningWindowSize(int usableWidth, int usableHeight) {
    const double w = std::max(0, usableWidth) * kShareOfDisplay;
    const double h = std::max(0, usableHeight) * kShareOfDisplay;
    // For a usable 1920x1080, 90 % is 1728x972; 1728/9 is 192 and 972/16 is 60.75, so the step is
    // 60 and the window 540x960.
    const int step = std::max(kSmallestStep, static_cast<int>(std::min(w / kRatioWidth, h / kRatioHeight)));
    return {kRatioWidth * step, kRatioHeight * step};
}

WindowSize OpeningWindowSizeOnDisplay(WindowSize fallback) {
    SDL_Rect usable{};
    // An empty area counts as unknown too, giving the fallback instead of the smallest window.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        Log::Warning(std::string("The display's usable area is unknown (") + SDL_GetError() + ")");
        return fallback;
    }
    return OpeningWindowSize(usable.w, usable.h);
}

}  // namespace engine
