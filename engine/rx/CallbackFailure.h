#pragma once
// The one place where a failing subscriber callback ends: it is logged and swallowed, so that a
// delivery goes on with the other subscribers and the frame loop never sees the exception.

namespace engine::detail {

// Call only from inside a catch block; `where` names the kind of callback ("onNext", "dispose", ...).
void ReportCallbackFailure(const char* where) noexcept;

}  // namespace engine::detail
