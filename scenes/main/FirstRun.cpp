#include "scenes/main/FirstRun.h"

#include "scenes/main/FirstRunChat.h"
#include "scenes/main/Tutorial.h"

namespace scenes {

void BuildFirstRun() {
    BuildFirstRunChat();
    // The bottom bar's buttons are not in the scene yet: the finger has nothing to point at.
    BuildTutorial(TutorButtons{});
}

}  // namespace scenes
