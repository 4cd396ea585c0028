#pragma once
// Subscription handles. A handle is shared: whoever holds it may end what it stands for, and ending it
// twice is harmless. Dropping the last handle does NOT end the subscription; an undisposed subscription
// lives as long as its source, so every handle belongs in a container tied to a lifetime (see AddTo).
#include <functional>
#include <memory>

namespace engine {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    // Idempotent: only the first call has an effect.
    virtual void Dispose() = 0;
    virtual bool IsDisposed() const = 0;
};

using DisposablePtr = std::shared_ptr<IDisposable>;

class Disposable final : public IDisposable {
public:
    // A handle that runs `action` on its first Dispose. A throwing action is logged, not passed on.
    static DisposablePtr Create(std::function<void()> action);
    // A handle with nothing behind it (what a source that is already gone answers).
    static DisposablePtr Empty();

    explicit Disposable(std::function<void()> action) : _action(std::move(action)) {}
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;

    void Dispose() override;
    bool IsDisposed() const override { return _disposed; }

private:
    std::function<void()> _action;
    bool _disposed = false;
};

}  // namespace engine
