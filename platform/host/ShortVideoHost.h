#pragma once
// The short-video host's functions as this build has them: recording, sharing, the profile, the
// rank board and the sidebar entry are not offered. Each answers at once with its refusal, or
// never answers, as the host does on this platform.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

class ShortVideoHost {
public:
    using Dictionary = nlohmann::ordered_json;  // null: no dictionary
    using TextAnswer = std::function<void(bool, const std::string&)>;
    using DictionaryAnswer = std::function<void(bool, const Dictionary&)>;

    // The app's version as the platform reports it (setting "app.version").
    static std::string GameVersion();
    static void GetOpenid(const std::string& appid, const TextAnswer& answer);
    static void StartRec(const TextAnswer& answer);
    static void StopRec(const TextAnswer& answer);
    static int GetRecTime() { return 0; }
    static bool CanShareVideo() { return false; }
    static void ShareVideo(const Dictionary& data, const TextAnswer& answer);
    static void ShareMessage(const Dictionary& data, const TextAnswer& answer);
    static void GetUserInfo(const Dictionary& data, const DictionaryAnswer& answer);
    static void GetLaunchOptions(const DictionaryAnswer& answer);
    static void ShowRank(const Dictionary& data, const TextAnswer& answer);
    static void SetRankData(const Dictionary& data, const TextAnswer& answer);
    // The sidebar entry and the show/hide notifications never answer here.
    static void DYCheckFromSideBar(const TextAnswer&) {}
    static void DYCheckSideBar(const TextAnswer&) {}
    static void DYStartToSideBar(const TextAnswer&) {}
    static void OnShow(const DictionaryAnswer&) {}
    static void OnHide(const std::function<void()>&) {}
    // One default vibration; the desktop has no motor, so it is only recorded.
    static void Vibrate();
};

}  // namespace platform
