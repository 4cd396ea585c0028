#pragma once
// Turns pointer input into UI events: press, release, click, enter, exit and drags, sent to the
// topmost raycast target under the pointer (or the nearest parent that takes the event). The
// press goes to what was hit even when nothing there takes it, so overlays swallow taps. A
// click needs the release over the object that took the press; a drag keeps going to the
// object that began it. One per engine, made with the first canvas.
#include <functional>
#include <map>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem {
public:
    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem* Current();
    static void Ensure();

    SceneObject* CurrentSelected() const { return _selected.Get(); }
    void SetSelected(SceneObject* object);
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }
    // The data of a pointer that is down or was seen; null for an unknown pointer.
    const PointerEventData* Pointer(int pointerId) const;
    bool IsPointerOverUI(Vector2 screen) const;

    // The object, from `o` up, with an enabled component taking H.
    template <typename H>
    static SceneObject* GetEventHandler(SceneObject* o) {
        for (; o; o = o->Parent())
            if (HasHandler<H>(*o)) return o;
        return nullptr;
    }
    template <typename H>
    static bool HasHandler(const SceneObject& o) {
        for (auto& c : o.Components())
            if (auto* h = dynamic_cast<H*>(c.get()); h && Takes(*c)) return true;
        return false;
    }
    // Calls `f` on every enabled component of `o` taking H; false when there is none.
    template <typename H, typename F>
    static bool Execute(SceneObject* o, F&& f) {
        if (!o) return false;
        std::vector<Ref<Component>> targets;
        for (auto& c : o->Components())
            if (dynamic_cast<H*>(c.get()) && Takes(*c)) targets.emplace_back(c.get());
        for (auto& t : targets) {
            if (!t || !Takes(*t)) continue;
            try {
                f(*dynamic_cast<H*>(t.Get()));
            } catch (const std::exception& e) {
                Log::Error(std::string("A UI event handler failed: ") + e.what(), o);
            }
        }
        return !targets.empty();
    }
    template <typename H, typename F>
    static SceneObject* ExecuteHierarchy(SceneObject* o, F&& f) {
        SceneObject* target = GetEventHandler<H>(o);
        if (target) Execute<H>(target, std::forward<F>(f));
        return target;
    }

private:
    static bool Takes(const Component& c);
    void OnPointer(const PointerEvent& e);
    void Press(PointerEventData& d);
    void Move(PointerEventData& d);
    void Release(PointerEventData& d);
    void Scroll(PointerEventData& d);
    void EnterExit(PointerEventData& d, SceneObject* now);

    std::map<int, PointerEventData> _pointers;
    Ref<SceneObject> _selected;
    float _dragThreshold = 10;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace engine
