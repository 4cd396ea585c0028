#pragma once
// What the ad plugin tells its callers. Every notification arrives in a later frame than the
// call that caused it, on the main thread; an empty function is simply not called.
#include <functional>
#include <string>

namespace platform {

struct AdInitListener {
    std::function<void()> onInitSuccess;
    std::function<void(int code, const std::string& message)> onInitFailed;
};

struct VideoAdListener {
    std::function<void()> onAdShow;
    std::function<void(int code, const std::string& message)> onAdShowFailed;
    std::function<void()> onAdClick;
    std::function<void()> onAdClose;
    std::function<void()> onVideoComplete;
    std::function<void()> onSkippedVideo;
    std::function<void()> onRewardVerify;
};

}  // namespace platform
