// The window's opening size: the largest exact 9:16 size inside 90 % of the usable area.
#include "engine/app/WindowSize.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WindowSizeTest, TheLargestNineBySixteenSizeInsideNinetyPercentOfTheUsableArea) {
    struct Case {
        int usableWidth, usableHeight, width, height;
    };
    for (const Case& c : {Case{1920, 1040, 522, 928},    // a landscape desktop: the height decides
                          Case{1024, 768, 387, 688},     // a small display
                          Case{1080, 1920, 972, 1728},   // a portrait display: both at once
                          Case{400, 2000, 360, 640},     // a narrow one: the width decides
                          Case{3840, 2100, 1062, 1888},  // a large one: beyond the design size
                          Case{100, 100, 90, 160}}) {    // too small: the smallest window
        SCOPED_TRACE(std::to_string(c.usableWidth) + "x" + std::to_string(c.usableHeight));
        const engine::WindowSize size = engine::OpeningWindowSize(c.usableWidth, c.usableHeight);
        EXPECT_EQ(size.width, c.width);
        EXPECT_EQ(size.height, c.height);
        EXPECT_EQ(size.width * 16, size.height * 9);
    }
}

}  // namespace
