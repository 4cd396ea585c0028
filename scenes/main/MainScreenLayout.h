#pragma once
// Where the main screen's fixed pieces stand in the 720x1280 design, for the pieces that must
// keep clear of each other (the bars and the entry columns).
namespace scenes {

constexpr float kDesignWidth = 720;
constexpr float kDesignHeight = 1280;
constexpr float kTopBarHeight = 230;
constexpr float kBottomBarHeight = 250;

}  // namespace scenes
