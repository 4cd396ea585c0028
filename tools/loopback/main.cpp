// Runs the game-service stand-in on this machine until Enter is pressed. Start the game with
// --set game_service.base_url=<the printed address> to play against it; the options choose how
// the province lookup answers (LocationOptions.h).
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "tools/loopback/LocationOptions.h"
#include "tools/loopback/RankBoard.h"

int main(int argc, char** argv) {
    std::string error;
    const auto options = loopback::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::fprintf(stderr,
                     "usage: %s [port] [--province NAME | --location-status N | --location-http N |"
                     " --location-garbage | --location-silent]   (port 0 picks a free port)\n",
                     argv[0]);
        return 2;
    }
    loopback::RankBoard board;  // outlives the service that answers from it
    loopback::LoopbackService service;
    board.Install(service);
    if (options->location) service.SetReply("/rank/getlocation", *options->location);
    if (!service.Start(options->port)) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%d\n", options->port);
        return 1;
    }
    std::printf("game service stand-in at %s\n", service.BaseUrl().c_str());
    if (options->location) std::printf("the province lookup answers %s\n", options->locationText.c_str());
    std::printf("run the game with --set game_service.base_url=%s ; press Enter to stop\n",
                service.BaseUrl().c_str());
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    service.Stop();
    return 0;
}
