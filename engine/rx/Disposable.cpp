#include "engine/rx/Disposable.h"

#include "engine/rx/CallbackFailure.h"

namespace engine {

DisposablePtr Disposable::Create(std::function<void()> action) {
    return std::make_shared<Disposable>(std::move(action));
}

DisposablePtr Disposable::Empty() {
    return std::make_shared<Disposable>(nullptr);
}

void Disposable::Dispose() {
    if (_disposed) return;
    // Marked first, so an action that reaches this handle again ends at once.
    _disposed = true;
    auto action = std::move(_action);
    _action = nullptr;
    if (!action) return;
    try {
        action();
    } catch (...) {
        detail::ReportCallbackFailure("dispose");
    }
}

}  // namespace engine
