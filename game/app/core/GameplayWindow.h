#pragma once
// The road from the boot and the round flow to the gameplay window. The window's own code installs
// how it is shown (plainly or behind a transition); until it does, showing it logs and completes,
// so the boot still clears the fade overlay.
#include <functional>
#include <string>

#include "engine/async/Task.h"

namespace tarnwick {

class GameplayWindow {
public:
    struct Openers {
        std::function<engine::Task<void>(bool withPreviousWindowCloseAnimation)> show;
        std::function<engine::Task<void>(std::string transitionKey)> showWithTransition;
    };
    // For the running engine.
    static void Install(Openers openers);
    static bool Installed();

    static engine::Task<void> Show(bool withPreviousWindowCloseAnimation);
    static engine::Task<void> ShowWithTransition(std::string transitionKey);
};

}  // namespace tarnwick
