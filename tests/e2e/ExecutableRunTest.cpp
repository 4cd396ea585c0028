// The built executable run from outside: a run that cannot do what its command line asks ends
// with a non-zero status and says why, instead of playing on as if it had.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "e2e/support/GameFixture.h"

namespace {

struct Outcome {
    int status = -1;
    std::string output;  // stdout and stderr together
};

Outcome RunGame(const std::string& arguments) {
    const std::string binary = std::string(RICH_TEST_BINARY_DIR) + "/../richmerge";
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy DISPLAY= '" + binary + "' " +
                                arguments + " </dev/null 2>&1";
    Outcome outcome;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return outcome;
    std::array<char, 4096> chunk{};
    while (std::size_t read = std::fread(chunk.data(), 1, chunk.size(), pipe))
        outcome.output.append(chunk.data(), read);
    const int status = ::pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

class ExecutableRunTest : public e2e::GameFixture {
protected:
    std::string Base() const {
        return "--headless --time-step 0.05 --frames 20 --data-dir '" + dir.string() + "'";
    }
};

TEST_F(ExecutableRunTest, AMissingReplayFileEndsTheRunWithAnErrorNamingIt) {
    const std::string missing = (dir / "no-such-replay.txt").string();
    const Outcome run = RunGame(Base() + " --replay '" + missing + "'");
    EXPECT_NE(run.status, 0) << run.output;
    EXPECT_NE(run.output.find(missing), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("cannot be read"), std::string::npos) << run.output;
    // Nothing was played, so nothing was saved.
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.sqlite"));
}

TEST_F(ExecutableRunTest, AReadableReplayRunsToItsLastFrameAndEndsWithZero) {
    const std::filesystem::path replay = dir / "clicks.txt";
    {
        std::FILE* file = std::fopen(replay.c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs("# one click on the map\n5 360 640\n", file);
        std::fclose(file);
    }
    const Outcome run = RunGame(Base() + " --replay '" + replay.string() + "'");
    EXPECT_EQ(run.status, 0) << run.output;
}

}  // namespace
