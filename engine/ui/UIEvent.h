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
        const int id = _state->nextId++;
        _state->entries.push_back(
            {id, std::move(listener), owner ? owner->LifeHandle() : nullptr, owner != nullptr});
        return id;
    }
    void RemoveListener(int id) {
        std::erase_if(_state->entries, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { _state->entries.clear(); }
    std::size_t ListenerCount() const { return _state->entries.size(); }

    void Invoke(Args... args) {
        // A listener may destroy the event's owner (a button that removes itself), so the walk
        // holds the listener list, not the event.
        std::shared_ptr<State> state = _state;
        std::erase_if(state->entries, [](const Entry& e) { return e.owned && !(e.owner && e.owner->alive); });
        const auto snapshot = state->entries;
        for (const auto& e : snapshot) {
            if (!state->Contains(e.id)) continue;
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
    struct State {
        std::vector<Entry> entries;
        int nextId = 1;
        bool Contains(int id) const {
            for (const auto& e : entries)
                if (e.id == id) return true;
            return false;
        }
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace engine
