/*
 * Sends each log line to stderr and to the registered sinks, all through `Write`. The settings and
 * sinks live in one process-wide state behind a mutex, which the static methods lock for each
 * access. `LogCapture` is a sink bound to an object's lifetime that stores the lines for
 * searching.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>

#include "engine/core/SceneObject.h"

namespace engine {
namespace {
struct LogState {
    std::mutex mutex;
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    bool enabled = true;
    bool toStderr = true;
};
// Built on first use, so logging also works while other static objects are being initialised.
LogState& State() {
    static LogState state;
    return state;
}
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}
}  // namespace

void Log::Info(const std::string& text, const SceneObject* context) {
    Write(LogLevel::Info, text, context);
}
void Log::Warning(const std::string& text, const SceneObject* context) {
    Write(LogLevel::Warning, text, context);
}
void Log::Error(const std::string& text, const SceneObject* context) {
    Write(LogLevel::Error, text, context);
}

// Copies the sinks and settings under the lock, then calls the sinks after releasing it. The mutex
// is not recursive, so a sink that logs or adds a sink would otherwise lock it twice.
void Log::Write(LogLevel level, const std::string& text, const SceneObject* context) {
    auto& state = State();
    std::vector<Sink> sinks;
    bool toStderr;
    {
        std::lock_guard lock(state.mutex);
        if (!state.enabled && level != LogLevel::Error) return;
        // The map is ordered by id, so sinks run in the order they were added.
        for (auto& [id, sink] : state.sinks) sinks.push_back(sink);
        toStderr = state.toStderr;
    }
    LogLine line{level, text, context ? context->Name() : std::string(), context};
    if (toStderr) {
        if (line.contextName.empty())
            std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
        else
            std::fprintf(stderr, "[%s] %s (%s)\n", LevelName(level), text.c_str(), line.contextName.c_str());
    }
    for (auto& sink : sinks) sink(line);
}

void Log::SetEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().enabled = enabled;
}
bool Log::Enabled() {
    std::lock_guard lock(State().mutex);
    return State().enabled;
}
int Log::AddSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    int id = State().nextId++;
    State().sinks.emplace(id, std::move(sink));
    return id;
}
void Log::RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    State().sinks.erase(id);
}
void Log::SetStderr(bool on) {
    std::lock_guard lock(State().mutex);
    State().toStderr = on;
}

LogCapture::LogCapture() {
    // The sink captures `this`, so the destructor has to remove it before `_lines` goes away.
    _id = Log::AddSink([this](const LogLine& line) { _lines.push_back(line); });
}
LogCapture::~LogCapture() {
    Log::RemoveSink(_id);
}
bool LogCapture::Contains(const std::string& fragment) const {
    return Count(fragment) > 0;
}
bool LogCapture::Contains(LogLevel level, const std::string& fragment) const {
    for (auto& line : _lines)
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    return false;
}
// Counts matching lines, not occurrences: "a a" counts once for "a". An empty fragment matches
// every line.
int LogCapture::Count(const std::string& fragment) const {
    int n = 0;
    for (auto& line : _lines)
        if (line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
