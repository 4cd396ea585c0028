// Runs the game-service stand-in on this machine until Enter is pressed. Start the game with
// --set game_service.base_url=<the printed address> to play against it.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "tools/loopback/LoopbackService.h"
#include "tools/loopback/RankBoard.h"

int main(int argc, char** argv) {
    int port = 8765;
    if (argc > 1) port = std::atoi(argv[1]);
    if (argc > 2 || port < 0 || port > 65535) {
        std::fprintf(stderr, "usage: %s [port]   (0 picks a free port)\n", argv[0]);
        return 2;
    }
    loopback::RankBoard board;  // outlives the service that answers from it
    loopback::LoopbackService service;
    board.Install(service);
    if (!service.Start(port)) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    std::printf("game service stand-in at %s\n", service.BaseUrl().c_str());
    std::printf("run the game with --set game_service.base_url=%s ; press Enter to stop\n",
                service.BaseUrl().c_str());
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    service.Stop();
    return 0;
}
