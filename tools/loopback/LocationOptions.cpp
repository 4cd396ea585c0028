/*
 * Turns command-line arguments into a port and a ready-made reply for the province lookup.
 * ParseOptions walks the arguments once from left to right and gives up at the first bad one,
 * leaving the reason in error. Number vets the numeric values, and ProvinceReply builds the body
 * for a named province. When no option picks a reply, location stays empty.
 */
#include "tools/loopback/LocationOptions.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace loopback {

namespace {
// from_chars skips no spaces and takes no plus sign, and the at != end test refuses trailing text,
// so "", " 80" and "80x" all give nothing. A number too large for int comes back as a failure
// code.
std::optional<int> Number(const std::string& text, int low, int high) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [at, failure] = std::from_chars(text.data(), end, value);
    if (failure != std::errc() || at != end || value < low || value > high) return std::nullopt;
    return value;
}
}  // namespace

Reply ProvinceReply(const std::string& province) {
    const nlohmann::json body = {{"status", 1},
                                 {"data",
                                  {{"userid", "loopback"},
                                   {"name", "本地玩家"},
                                   {"avatar", ""},
                                   {"province", province},
                                   {"city", ""}}}};
    return Reply::Json(body.dump());
}

std::optional<LoopbackOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    LoopbackOptions options;
    bool portSeen = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        // Once a reply is chosen, any further argument starting with "--" ends here, even an
        // unknown one. A port may still follow.
        if (options.location && arg.rfind("--", 0) == 0) {
            error = "only one way of answering the province lookup may be chosen";
            return std::nullopt;
        }
        // As the last argument, "--province" has no value and falls through to the unknown or
        // incomplete error. The value is taken as it stands, so in "--province --x" the province
        // is "--x".
        if (arg == "--province" && hasValue) {
            options.locationText = "the province " + args[++i];
            options.location = ProvinceReply(args[i]);
        } else if (arg == "--location-status" && hasValue) {
            // The bounds are symmetric, so the lowest int, -2147483648, is refused.
            auto status = Number(args[++i], -2147483647, 2147483647);
            if (!status) {
                error = "--location-status takes an integer";
                return std::nullopt;
            }
            options.locationText = "status " + args[i];
            options.location = Reply::Json(nlohmann::json{{"status", *status}, {"data", nullptr}}.dump());
        } else if (arg == "--location-http" && hasValue) {
            auto status = Number(args[++i], 400, 599);
            if (!status) {
                error = "--location-http takes an HTTP error status (400 to 599)";
                return std::nullopt;
            }
            options.locationText = "HTTP " + args[i];
            // The number becomes the HTTP status, while the body stays readable JSON.
            options.location = Reply::Json(R"({"status":0,"data":null})", *status);
        } else if (arg == "--location-garbage") {
            options.locationText = "garbage";
            options.location = Reply::Garbage();
        } else if (arg == "--location-silent") {
            options.locationText = "no answer";
            // Only the first bare argument is a port; a second one is reported as unknown. "-5"
            // has a single dash, so it gets here and fails the range. 0 passes, which
            // LoopbackService::Start takes as any free port.
            options.location = Reply::NoAnswer();
        } else if (!portSeen && arg.rfind("--", 0) != 0) {
            auto port = Number(arg, 0, 65535);
            if (!port) {
                error = "the port must be a number from 0 to 65535";
                return std::nullopt;
            }
            options.port = *port;
            portSeen = true;
        } else {
            error = "unknown or incomplete option: " + arg;
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace loopback
