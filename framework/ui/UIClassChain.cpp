/*
 * Tests an object against a fixed, ordered table of framework classes and collects those that
 * match behind its exact class. The table's order becomes the chain's order, so a new framework
 * class must be entered ahead of its bases.
 */
#include "framework/ui/UIClassChain.h"

#include <algorithm>
#include <functional>
#include <type_traits>

#include "engine/core/Behaviour.h"
#include "framework/ui/UIPanelKinds.h"
#include "framework/ui/UITransition.h"
#include "framework/ui/UIWindow.h"

namespace quillon {

namespace {

// One framework class with a test for whether a component is of it; a captureless lambda fills the
// pointer.
struct Known {
    std::type_index type;
    bool (*is)(const engine::Component&);
};

template <typename T>
Known Entry() {
    return {typeid(T), [](const engine::Component& c) {
                // Component and its own bases match every argument, so the answer is settled at
                // compile time; the other classes need the run-time cast.
                if constexpr (std::is_base_of_v<T, engine::Component>) {
                    (void)c;
                    return true;
                } else {
                    return dynamic_cast<const T*>(&c) != nullptr;
                }
            }};
}

// Most derived first. The panel kinds exclude each other, as do panels, windows and transitions,
// so the classes an object is, in this order, are its chain.
const std::vector<Known>& KnownClasses() {
    static const std::vector<Known> known = {
        Entry<UIUnderWindowPanel>(),
        Entry<UIDefaultPanel>(),
        Entry<UIPopUpPanel>(),
        Entry<UIOnTopPanel>(),
        Entry<UIWindowDependentPanel>(),
        Entry<UISelfDependentPanel>(),
        Entry<UIPanel>(),
        Entry<UIWindow>(),
        Entry<UIEntity>(),
        Entry<UITransition>(),
        Entry<MBWithLog>(),
        Entry<engine::Behaviour>(),
        Entry<engine::Component>(),
        Entry<engine::Object>(),
    };
    return known;
}

}  // namespace

std::vector<std::type_index> UIClassChain(const engine::Component& object) {
    // On a polymorphic reference typeid gives the object's exact class, which may be a game class
    // absent from the table.
    std::vector<std::type_index> chain{std::type_index(typeid(object))};
    for (const Known& k : KnownClasses())
        if (k.is(object) && k.type != chain.front()) chain.push_back(k.type);
    return chain;
}

}  // namespace quillon
