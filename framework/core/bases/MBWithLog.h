/*
 * Turns messages of many types into text and writes them at a level set by the method called. The
 * templates only convert; the prefix, the context object and the actual write are left to the
 * private Write.
 */
#pragma once
// Base of logging behaviours: every line starts with "<b>[" + the class name + "]:</b> ".
#include <sstream>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "framework/core/extensions/TypeName.h"

namespace quillon {

template <typename T>
std::string ToLogText(const T& value) {
    // Text-like messages are copied directly; other types need an operator<< for the stream, so
    // the number 5 becomes "5".
    if constexpr (std::is_convertible_v<const T&, std::string>) {
        return std::string(value);
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

class MBWithLog : public engine::Behaviour {
protected:
    template <typename M>
    void Log(const M& message) const {
        Write(engine::LogLevel::Info, ToLogText(message));
    }
    template <typename M>
    void LogWarning(const M& message) const {
        Write(engine::LogLevel::Warning, ToLogText(message));
    }
    template <typename M>
    void LogError(const M& message) const {
        Write(engine::LogLevel::Error, ToLogText(message));
    }

public:
    std::string LogPrefix() const;

private:
    void Write(engine::LogLevel level, const std::string& message) const;
};

}  // namespace quillon
