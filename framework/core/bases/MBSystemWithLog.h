/*
 * Gives systems log calls that also take the behaviour a line is about. Each template turns its
 * message into text with ToLogText and passes it, with its own level, to the non-template EWrite,
 * which builds and writes the line.
 */
#pragma once
// Logging base of ECS systems: "<b>[" + system class + ", " + the object's name + "]:</b> ".
#include "framework/core/bases/MBWithLog.h"

namespace quillon {

class MBSystemWithLog : public MBWithLog {
protected:
    template <typename M>
    void ELog(const M& message, const engine::Behaviour& o) const {
        EWrite(engine::LogLevel::Info, ToLogText(message), o);
    }
    template <typename M>
    void ELogWarning(const M& message, const engine::Behaviour& o) const {
        EWrite(engine::LogLevel::Warning, ToLogText(message), o);
    }
    template <typename M>
    void ELogError(const M& message, const engine::Behaviour& o) const {
        EWrite(engine::LogLevel::Error, ToLogText(message), o);
    }

private:
    void EWrite(engine::LogLevel level, const std::string& message, const engine::Behaviour& o) const;
};

}  // namespace quillon
