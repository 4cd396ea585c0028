#pragma once
// A list of listeners called in the order they were added. A listener may be tied to an owner
// and is dropped once the owner is destroyed; a listener that throws is logged, and the others
// still run. Listeners may add or remove listeners while the event runs.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

template <typename... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener, const Object* owner = nullptr) {
        const int id = _nextId++;
        _entries.push_back(
            {id, std::move(listener), owner ? owner->LifeHandle() : nullptr, owner != nullptr});
        return id;
    }
    void RemoveListener(int id) {
        std::erase_if(_entries, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { _entries.clear(); }
    std::size_t ListenerCount() const { return _entries.size(); }

    void Invoke(Args... args) {
        std::erase_if(_entries, [](const Entry& e) { return e.owned && !(e.owner && e.owner->alive); });
        auto snapshot = _entries;
        for (auto& e : snapshot) {
            if (!Contains(e.id)) continue;
            if (e.owned && !(e.owner && e.owner->alive)) continue;
            try {
                e.fn(args...);
            } catch (const std::exception& ex) {
                Log::Error(std::string("A UI listener failed: ") + ex.what());
            } catch (...) {
                Log::Error("A UI listener failed");
            }
        }
    }

private:
    struct Entry {
        int id;
        Listener fn;
        std::shared_ptr<LifeToken> owner;
        bool owned;
    };
    bool Contains(int id) const {
        for (const auto& e : _entries)
            if (e.id == id) return true;
        return false;
    }
    std::vector<Entry> _entries;
    int _nextId = 1;
};

}  // namespace engine
