#pragma once
// The engine log: three levels, each line optionally tied to a scene object as its context.
// Sinks are pluggable so tests can capture lines; the default sink writes to stderr.
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
    std::string contextName;  // empty when the line has no context object
    const SceneObject* context = nullptr;
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    static void Info(const std::string& text, const SceneObject* context = nullptr);
    static void Warning(const std::string& text, const SceneObject* context = nullptr);
    static void Error(const std::string& text, const SceneObject* context = nullptr);
    static void Write(LogLevel level, const std::string& text, const SceneObject* context = nullptr);

    // Info and warning lines can be switched off (release builds without the dev panel do so);
    // errors always reach the sinks, so a failure late in a session still leaves a trace.
    static void SetEnabled(bool enabled);
    static bool Enabled();

    // Adds a sink; the returned id removes it again. The stderr sink can be muted for tests.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    static void SetStderr(bool on);

    template <typename... Args>
    static std::string Concat(const Args&... args) {
        std::ostringstream out;
        (out << ... << args);
        return out.str();
    }
};

// Collects every line while it lives; the tests' way to assert on log texts.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return _lines; }
    bool Contains(const std::string& fragment) const;
    bool Contains(LogLevel level, const std::string& fragment) const;
    int Count(const std::string& fragment) const;
    void Clear() { _lines.clear(); }

private:
    int _id;
    std::vector<LogLine> _lines;
};

}  // namespace engine
