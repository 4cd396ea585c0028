#pragma once
// The game's own executable run as a child process, headless and silent, for the tests that kill
// it or check how it exits. Answers the child's wait status.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace e2e {

inline std::string GameExecutable() {
    return std::string(RICH_TEST_BINARY_DIR) + "/../richmerge";
}

// `args` are the command line after the program's name.
inline int RunGameExecutable(std::vector<std::string> args) {
    const std::string binary = GameExecutable();
    args.insert(args.begin(), binary);
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::unsetenv("DISPLAY");
        ::execv(binary.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

}  // namespace e2e
