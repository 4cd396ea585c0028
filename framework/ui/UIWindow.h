#pragma once
// A window: at most one is current, on the manager's window stack. It names the panels that open
// with it by their exact types.
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/ui/UIEntity.h"

namespace quillon {

class UIWindow : public UIEntity {
public:
    using TaskFactory = std::function<engine::Task<void>()>;

    const std::vector<std::type_index>& AccompanyingPanels() const { return _accompanyingPanels; }
    // What a template (or the configuration) sets up.
    void SetAccompanyingPanels(std::vector<std::type_index> panels) {
        _accompanyingPanels = std::move(panels);
    }

    // Switches to this window under the named transition; `taskToAwait` runs under its cover.
    engine::Task<void> ShowWithTransition(std::string transitionKey, TaskFactory taskToAwait = nullptr);

protected:
    UIWindow() = default;

private:
    std::vector<std::type_index> _accompanyingPanels;
};

}  // namespace quillon
