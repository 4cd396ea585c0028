/*
 * Describes scripted answers as plain values, built through the named factories and consumed one
 * per call by AdPlugin's Init and ShowVideoAd. The code and message reach a listener only for
 * Fail.
 */
#pragma once
// Outcomes a test chooses for the ad plugin's next calls, instead of a player watching.
#include <string>

namespace platform {

struct AdScript {
    // Reward and Close both report the ad as shown and then closed; Reward adds completion and
    // verification in between. NeverAnswer uses up the script without any notification.
    enum class Kind { Reward, Close, Fail, NeverAnswer };
    Kind kind = Kind::Reward;
    int code = 0;
    std::string message;

    static AdScript Reward() { return {Kind::Reward, 0, {}}; }
    static AdScript Close() { return {Kind::Close, 0, {}}; }
    static AdScript Fail(int code, std::string message) { return {Kind::Fail, code, std::move(message)}; }
    static AdScript NeverAnswer() { return {Kind::NeverAnswer, 0, {}}; }
};

struct AdInitScript {
    enum class Kind { Success, Fail, NeverAnswer };
    Kind kind = Kind::Success;
    int code = 0;
    std::string message;

    static AdInitScript Success() { return {Kind::Success, 0, {}}; }
    static AdInitScript Fail(int code, std::string message) { return {Kind::Fail, code, std::move(message)}; }
    static AdInitScript NeverAnswer() { return {Kind::NeverAnswer, 0, {}}; }
};

}  // namespace platform
