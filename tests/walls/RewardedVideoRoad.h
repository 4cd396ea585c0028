#pragma once
// The one road to a rewarded video, as a rule over a source file's code: above the services
// (framework, game, features, scenes, app), only game/economy/common/RewardedVideo.cpp names the platform
// facade's video show (`AdShowRewardVideo`) or the count of its answer (`OnVideoAdShowed`). Every
// video button goes through `tarnwick::ShowRewardedVideo`, so the announce line, the count under
// the event name and the grant-only-when-watched rule cannot drift apart between copies again.
// Comments and string literals are not code and are not read.
#include <string>
#include <vector>

namespace walls {

struct RoadBreach {
    std::string file;  // relative to the source root
    int line = 0;
    std::string name;  // the facade call named outside the road
};

// Every breach in one file's text; `file` is its path relative to the source root.
std::vector<RoadBreach> CheckRewardedVideoRoad(const std::string& file, const std::string& text);

}  // namespace walls
