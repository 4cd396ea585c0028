#pragma once
// A button's click bound for as long as the given group holds it.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"

namespace tarnwick {

inline void BindClick(engine::Button* button, std::function<void()> onClick,
                      engine::CompositeDisposable& life) {
    if (!button || !onClick) return;
    const int id = button->OnClick().AddListener(std::move(onClick), button);
    engine::Ref<engine::Button> held = button;
    life.Add(engine::Disposable::Create([held, id] {
        if (engine::Button* b = held.Get()) b->OnClick().RemoveListener(id);
    }));
}

}  // namespace tarnwick
