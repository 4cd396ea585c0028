#pragma once
// Listeners for the raw pointer events of its object: down, up, click, begin drag, drag and
// end drag, each receiving the pointer data. Subclasses may replace any of the handlers.
#include <functional>
#include <map>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIEvent.h"

namespace engine {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

class EventTrigger : public Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    int AddListener(EventTriggerType type, std::function<void(PointerEventData&)> listener,
                    const Object* owner = nullptr) {
        return _entries[type].AddListener(std::move(listener), owner);
    }
    void RemoveListener(EventTriggerType type, int id) { _entries[type].RemoveListener(id); }
    // Every listener of `type`, or of every type, whoever added it. Safe while the event runs.
    void RemoveAllListeners(EventTriggerType type) {
        if (auto it = _entries.find(type); it != _entries.end()) it->second.RemoveAllListeners();
    }
    void RemoveAllListeners() {
        for (auto& [type, entry] : _entries) entry.RemoveAllListeners();
    }
    std::size_t ListenerCount(EventTriggerType type) const {
        auto it = _entries.find(type);
        return it == _entries.end() ? 0 : it->second.ListenerCount();
    }

    void OnPointerDown(PointerEventData& d) override { Run(EventTriggerType::PointerDown, d); }
    void OnPointerUp(PointerEventData& d) override { Run(EventTriggerType::PointerUp, d); }
    void OnPointerClick(PointerEventData& d) override { Run(EventTriggerType::PointerClick, d); }
    void OnBeginDrag(PointerEventData& d) override { Run(EventTriggerType::BeginDrag, d); }
    void OnDrag(PointerEventData& d) override { Run(EventTriggerType::Drag, d); }
    void OnEndDrag(PointerEventData& d) override { Run(EventTriggerType::EndDrag, d); }

protected:
    void Run(EventTriggerType type, PointerEventData& d) {
        if (auto it = _entries.find(type); it != _entries.end()) it->second.Invoke(d);
    }

private:
    std::map<EventTriggerType, UIEvent<PointerEventData&>> _entries;
};

}  // namespace engine
