#include "engine/rx/CallbackFailure.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine::detail {

void ReportCallbackFailure(const char* where) noexcept {
    try {
        std::string what = "unknown exception";
        try {
            throw;
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        Log::Error(std::string("Reactive ") + where + " callback failed: " + what);
    } catch (...) {
        // Logging itself failed (out of memory); there is nobody left to tell.
    }
}

}  // namespace engine::detail
