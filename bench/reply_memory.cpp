// Memory of oversized game-service replies: four requests whose replies are 50 MB each, as a
// faulty or hostile peer might send. Figure: the growth of this process's peak resident memory
// while they are answered (goal: a few MB; replies stop at MaxReplyBytes). The stand-in service
// runs in a child process so its own copies of the reply do not count.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/app/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "services/core/ServiceSettings.h"
#include "services/net/HttpUtils.h"
#include "tools/loopback/LoopbackService.h"

namespace {

constexpr std::size_t kReplyBytes = 50u * 1024u * 1024u;
constexpr int kRequests = 4;

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// The stand-in in a child process; answers its port, or 0.
class ChildService {
public:
    ChildService() {
        int toParent[2], toChild[2];
        if (pipe(toParent) != 0 || pipe(toChild) != 0) return;
        _pid = fork();
        if (_pid == 0) {
            close(toParent[0]);
            close(toChild[1]);
            loopback::LoopbackService service;
            int port = service.Start() ? service.Port() : 0;
            service.SetReply("/big", loopback::Reply::Json(std::string(kReplyBytes, 'x')));
            (void)!write(toParent[1], &port, sizeof port);
            char stop;
            (void)!read(toChild[0], &stop, 1);  // the parent closes its end when done
            service.Stop();
            _exit(0);
        }
        close(toParent[1]);
        close(toChild[0]);
        _stop = toChild[1];
        if (read(toParent[0], &_port, sizeof _port) != sizeof _port) _port = 0;
        close(toParent[0]);
    }
    ~ChildService() {
        if (_stop >= 0) close(_stop);
        if (_pid > 0) waitpid(_pid, nullptr, 0);
    }
    int Port() const { return _port; }

private:
    pid_t _pid = -1;
    int _stop = -1;
    int _port = 0;
};

void BM_FourOversizedReplies(benchmark::State& state) {
    ChildService child;
    if (child.Port() == 0) {
        state.SkipWithError("the stand-in did not start");
        return;
    }
    engine::Log::SetStderr(false);
    engine::Settings::Set(orvik::ServiceSettings::KeyGameServiceUrl,
                          "http://127.0.0.1:" + std::to_string(child.Port()));
    double growth = 0;
    int failed = 0;
    for (auto _ : state) {
        engine::Engine game(std::make_unique<engine::ManualClock>());
        const double before = PeakMegabytes();
        int answers = 0;
        for (int i = 0; i < kRequests; ++i)
            orvik::HttpUtils::Instance()->Post(orvik::ServiceSettings::GameServiceUrl() + "/big", "{}",
                                               [&](bool ok, const std::string&) {
                                                   ++answers;
                                                   failed += ok ? 0 : 1;
                                               });
        for (int frame = 0; answers < kRequests && frame < 100000; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            game.Step(1, 0.0);
        }
        growth = PeakMegabytes() - before;
    }
    state.counters["peak_growth_MB"] = growth;
    state.counters["failed_replies"] = failed;
    engine::Settings::Clear();
    engine::Log::SetStderr(true);
}
BENCHMARK(BM_FourOversizedReplies)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
