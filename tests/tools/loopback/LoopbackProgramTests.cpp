// The stand-in's program as a player or a script starts it: with no terminal and no input it
// keeps serving until it is signalled, it prints its address first, and it explains itself.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

const std::string Program = std::string(RICH_TEST_BINARY_DIR) + "/../tools/richmerge-loopback";

// The program started with stdin on /dev/null and stdout on a pipe, as a background job has it.
class RunningProgram {
public:
    explicit RunningProgram(std::vector<std::string> args) {
        int out[2];
        if (::pipe(out) != 0) return;
        _pid = ::fork();
        if (_pid == 0) {
            const int none = ::open("/dev/null", O_RDONLY);
            ::dup2(none, STDIN_FILENO);
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            std::vector<char*> argv{const_cast<char*>(Program.c_str())};
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(Program.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        _out = out[0];
    }
    ~RunningProgram() {
        if (_pid > 0 && !_ended) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
        }
        if (_out >= 0) ::close(_out);
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // The first line the program prints, or empty if none comes within the guard.
    std::string FirstLine(int guardMs = 5000) {
        std::string line;
        while (line.find('\n') == std::string::npos) {
            pollfd ready{_out, POLLIN, 0};
            if (::poll(&ready, 1, guardMs) <= 0) return "";
            char byte;
            if (::read(_out, &byte, 1) != 1) return line;
            line += byte;
        }
        return line.substr(0, line.size() - 1);
    }
    // The exit status if the program has ended within the guard, else -1 (it is still running).
    int EndedWith(int guardMs) {
        for (int waited = 0; waited <= guardMs; waited += 20) {
            int status = 0;
            if (::waitpid(_pid, &status, WNOHANG) == _pid) {
                _ended = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));  // polling another process
        }
        return -1;
    }
    void Signal(int signal) { ::kill(_pid, signal); }

private:
    pid_t _pid = -1;
    int _out = -1;
    bool _ended = false;
};

TEST(LoopbackProgramTest, WithoutInputItServesUntilTerminatedThenEndsWithZero) {
    RunningProgram program({"0"});
    const std::string first = program.FirstLine();
    const std::string prefix = "game service stand-in at http://127.0.0.1:";
    ASSERT_EQ(first.rfind(prefix, 0), 0u) << first;
    const int port = std::stoi(first.substr(prefix.size()));
    // Still there after its input has ended, and answering.
    EXPECT_EQ(program.EndedWith(300), -1);
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(3);
    client.set_read_timeout(3);
    const auto reply = client.Get("/common/time");
    ASSERT_TRUE(reply) << httplib::to_string(reply.error());
    EXPECT_EQ(reply->status, 200);
    EXPECT_NE(reply->body.find("\"time\""), std::string::npos) << reply->body;
    program.Signal(SIGTERM);
    EXPECT_EQ(program.EndedWith(5000), 0);
}

TEST(LoopbackProgramTest, HelpDescribesTheProgramAndEndsWithZero) {
    RunningProgram program({"--help"});
    EXPECT_EQ(program.FirstLine().rfind("usage: ", 0), 0u);
    EXPECT_EQ(program.EndedWith(5000), 0);
}

}  // namespace
