#pragma once
// The stand-in's command line: a port and how "/rank/getlocation" answers, so local play and the
// game's tests can walk every path of the loading scene's province lookup.
//
//   richmerge-loopback [port] [--province NAME | --location-status N | --location-http N
//                              | --location-garbage | --location-silent]
//
// --province answers {status 1, data.province NAME}; --location-status answers a readable reply
// whose status is N; --location-http fails the request with HTTP status N; --location-garbage
// answers text that is not JSON; --location-silent never answers. Without an option the lookup
// answers 北京.
#include <optional>
#include <string>
#include <vector>

#include "tools/loopback/LoopbackService.h"

namespace loopback {

struct LoopbackOptions {
    int port = 8765;
    std::optional<Reply> location;  // none: the built-in answer
    std::string locationText;       // what the start-up line says about it
};

// The options, or nothing with `error` set.
std::optional<LoopbackOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);

// The lookup's reply naming one province.
Reply ProvinceReply(const std::string& province);

}  // namespace loopback
