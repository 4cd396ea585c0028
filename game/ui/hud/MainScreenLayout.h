#pragma once
// Where the main screen's fixed pieces stand in the 720x1280 design, for the pieces that must
// keep clear of each other (the bars and the entry columns).
namespace tarnwick {

constexpr float kDesignWidth = 720;
constexpr float kDesignHeight = 1280;
constexpr float kTopBarHeight = 230;
constexpr float kBottomBarHeight = 250;

// Canvas sorting orders, bottom to top. The tutorial's finger and plate live on the UI manager's
// canvas and point at the bars and the entries, so they draw over those; every modal panel (the
// settings from 8, the framed panels, shops, secretaries and lottery at 20 and above, the share
// prompts, the first-run chat) draws over the tutorial, so an open panel is never covered by it.
constexpr int kBarsOrder = 3;
constexpr int kEntriesOrder = 5;
constexpr int kTutorialLayerOrder = 7;
constexpr int kPanelsOrder = 8;

}  // namespace tarnwick
