// Runs the game-service stand-in on this machine until it is signalled (Ctrl-C, SIGTERM, SIGHUP),
// so it works the same in a terminal, in the background and under a test harness with no input.
// Start the game with --set game_service.base_url=<the printed address> to play against it; the
// options choose how the province lookup answers (LocationOptions.h).
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/loopback/LocationOptions.h"
#include "tools/loopback/RankBoard.h"

namespace {

void PrintUsage(std::FILE* out, const char* program) {
    std::fprintf(out,
                 "usage: %s [port] [--province NAME | --location-status N | --location-http N |"
                 " --location-garbage | --location-silent]\n"
                 "A local stand-in of the game service on 127.0.0.1 (port 0 picks a free port, default "
                 "8765).\nIt prints its address and runs until interrupted (Ctrl-C) or terminated.\n",
                 program);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (const std::string& arg : args)
        if (arg == "--help" || arg == "-h") {
            PrintUsage(stdout, argv[0]);
            return 0;
        }
    std::string error;
    const auto options = loopback::ParseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "%s\n", error.c_str());
        PrintUsage(stderr, argv[0]);
        return 2;
    }
    // Blocked before the service starts its threads, so they inherit the mask and only the wait
    // below takes the stop signals.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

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
    std::printf("run the game with --set game_service.base_url=%s ; stop with Ctrl-C\n",
                service.BaseUrl().c_str());
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
    service.Stop();
    std::printf("stopped\n");
    return 0;
}
